#include "foundation/services/ServiceLocator.h"

#include "foundation/services/LazyService.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "tests/common/ExpectedErrors.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Parlune::Core::IGameService;
using Parlune::Core::LazyService;
using Parlune::Core::ServiceLocator;

namespace FoundationTests {

class IWeatherService : public IGameService {
public:
    virtual int Temperature() = 0;
};

class IMailService : public IGameService {};

// The key is the interface, not this class, so any two stations compete for the same entry.
// Removal names the key alone and does not say which object is leaving.
class WeatherStation : public IWeatherService {
public:
    explicit WeatherStation(int temperature) : _temperature(temperature) {}
    void RegisterService() override { ServiceLocator::AddService<IWeatherService>(this); }
    void UnregisterService() override { ServiceLocator::RemoveService<IWeatherService>(); }
    int Temperature() override { return _temperature; }

private:
    int _temperature;
};

// Inherits the registration and so uses the same key, while its own class name lets a test tell
// which type an error message reports.
class BackupWeatherStation : public WeatherStation {
public:
    BackupWeatherStation() : WeatherStation(-1) {}
};

// Registers nothing by itself: the test files it under a key of its own choosing, and it does not
// implement the weather interface.
class PostOffice : public IMailService {
public:
    void RegisterService() override {}
    void UnregisterService() override {}
};

} // namespace FoundationTests

namespace {

using namespace FoundationTests;

// Keeps the messages in logged order, so comparing the whole list checks the wording and also that
// no further error was logged.
std::vector<std::string> ErrorLines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        if (entry.Level == LogLevel::Error) {
            lines.push_back(entry.Message);
        }
    }
    return lines;
}

class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    LogCapture log;
};

TEST_F(ServiceLocatorTest, RegisteredServiceIsFoundUnderItsInterfaceUntilRemoved) {
    const Testing::ExpectedErrors expectedErrors;
    WeatherStation station(21);
    station.RegisterService();

    // A fatal check, because the next line dereferences the result.
    ASSERT_EQ(ServiceLocator::GetService<IWeatherService>(), &station);
    EXPECT_EQ(ServiceLocator::GetService<IWeatherService>()->Temperature(), 21);

    station.UnregisterService();
    EXPECT_EQ(ServiceLocator::GetService<IWeatherService>(), nullptr);
    EXPECT_EQ(ErrorLines(log), (std::vector<std::string>{"Can't find service FoundationTests::IWeatherService"}));
}

TEST_F(ServiceLocatorTest, MissingServiceLogsItsInterfaceNameAndGivesNull) {
    const Testing::ExpectedErrors expectedErrors;
    EXPECT_EQ(ServiceLocator::GetService<IMailService>(), nullptr);
    EXPECT_EQ(ErrorLines(log), (std::vector<std::string>{"Can't find service FoundationTests::IMailService"}));
}

TEST_F(ServiceLocatorTest, DuplicateKeepsTheFirstNamesTheNewcomersClassAndItsRemovalRemovesTheFirst) {
    const Testing::ExpectedErrors expectedErrors;
    WeatherStation first(20);
    BackupWeatherStation second;
    first.RegisterService();

    second.RegisterService();
    EXPECT_EQ(ServiceLocator::GetService<IWeatherService>(), &first);
    EXPECT_EQ(ErrorLines(log),
              (std::vector<std::string>{
                  "You are trying to register duplicated service FoundationTests::BackupWeatherStation"}));

    log.Clear();
    // The second station was never stored, yet its removal succeeds: the key is present, so the
    // first station's entry goes and no error is logged. The single line expected below comes from
    // the lookup.
    second.UnregisterService();
    EXPECT_EQ(ServiceLocator::GetService<IWeatherService>(), nullptr);
    EXPECT_EQ(ErrorLines(log), (std::vector<std::string>{"Can't find service FoundationTests::IWeatherService"}));
}

TEST_F(ServiceLocatorTest, RemovingAnAbsentKeyLogsTheKeyName) {
    const Testing::ExpectedErrors expectedErrors;
    ServiceLocator::RemoveService<IWeatherService>();
    EXPECT_EQ(ErrorLines(log),
              (std::vector<std::string>{"Service FoundationTests::IWeatherService was not registred"}));
}

TEST_F(ServiceLocatorTest, ObjectOfAnotherTypeUnderAKeyFailsLoudly) {
    PostOffice office;
    // This overload takes the key separately from the object, so the compiler cannot catch a
    // mismatch. It surfaces at lookup as an exception, not as the null and log line of a missing
    // service.
    ServiceLocator::AddService(typeid(IWeatherService), &office);
    EXPECT_THROW(ServiceLocator::GetService<IWeatherService>(), std::logic_error);
}

TEST_F(ServiceLocatorTest, LazyServiceLooksUpOnEveryAccessUntilFound) {
    const Testing::ExpectedErrors expectedErrors;
    LazyService<IWeatherService> weather;
    // A failed lookup is not remembered: ten accesses ask the registry ten times and log ten
    // errors. That is what lets the same handle find a station registered later.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(weather.Service(), nullptr);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "Can't find service FoundationTests::IWeatherService"), 10u);

    WeatherStation station(18);
    station.RegisterService();
    EXPECT_EQ(weather.Service(), &station);

    // A plain object's life cannot be watched: once it left the registry it is not handed out again.
    station.UnregisterService();
    log.Clear();
    EXPECT_EQ(weather.Service(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Can't find service FoundationTests::IWeatherService"), 1u);
}

// A component that serves the interface while enabled, as the game's services do.
class WeatherComponent : public Engine::Component, public IWeatherService {
public:
    int Degrees = 0;
    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }
    void RegisterService() override { ServiceLocator::AddService<IWeatherService>(this); }
    void UnregisterService() override { ServiceLocator::RemoveService<IWeatherService>(); }
    int Temperature() override { return Degrees; }
};

// An engine object stays cached while it lives, registered or not; once destroyed, the next access finds
// whoever serves now instead of returning the dead object.
TEST_F(ServiceLocatorTest, LazyServiceKeepsALiveComponentAndResolvesAgainOnceItIsDestroyed) {
    const Testing::ExpectedErrors expectedErrors;
    Engine::Scene& scene = Engine::SceneManager::CreateScene("LazyServiceTest");
    Engine::GameObject& first = scene.CreateGameObject("First");
    auto& firstStation = first.AddComponent<WeatherComponent>();
    LazyService<IWeatherService> weather;
    EXPECT_EQ(weather.Service(), &firstStation);

    // Disabling runs OnDisable, which takes the component out of the registry. The same pointer
    // with an empty log then shows that the handle answered from its cache, since a lookup would
    // have logged an error.
    firstStation.SetEnabled(false);
    log.Clear();
    EXPECT_EQ(weather.Service(), &firstStation);
    EXPECT_EQ(log.Entries().size(), 0u);

    Engine::Destroy(first);
    Engine::FrameLoop::Step(0.02);
    // The cached component is gone and its registry entry was already removed when it was
    // disabled, so the new lookup finds nobody.
    EXPECT_EQ(weather.Service(), nullptr);
    // Adding the component to an active object enables it at once, so it is registered before the
    // next access. Degrees can be set afterwards because Temperature reads the field on each call.
    auto& secondStation = scene.CreateGameObject("Second").AddComponent<WeatherComponent>();
    secondStation.Degrees = 21;
    ASSERT_EQ(weather.Service(), &secondStation);
    EXPECT_EQ(weather.Service()->Temperature(), 21);
}

} // namespace
