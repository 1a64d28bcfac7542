#include "foundation/services/ServiceLocator.h"

#include "foundation/services/LazyService.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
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

class WeatherStation : public IWeatherService {
public:
    explicit WeatherStation(int temperature) : _temperature(temperature) {}
    void RegisterService() override { ServiceLocator::AddService<IWeatherService>(this); }
    void UnregisterService() override { ServiceLocator::RemoveService<IWeatherService>(); }
    int Temperature() override { return _temperature; }

private:
    int _temperature;
};

class BackupWeatherStation : public WeatherStation {
public:
    BackupWeatherStation() : WeatherStation(-1) {}
};

class PostOffice : public IMailService {
public:
    void RegisterService() override {}
    void UnregisterService() override {}
};

} // namespace FoundationTests

namespace {

using namespace FoundationTests;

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
    ServiceLocator::AddService(typeid(IWeatherService), &office);
    EXPECT_THROW(ServiceLocator::GetService<IWeatherService>(), std::logic_error);
}

TEST_F(ServiceLocatorTest, LazyServiceLooksUpOnEveryAccessUntilFoundThenKeepsIt) {
    const Testing::ExpectedErrors expectedErrors;
    LazyService<IWeatherService> weather;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(weather.Service(), nullptr);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "Can't find service FoundationTests::IWeatherService"), 10u);

    WeatherStation station(18);
    station.RegisterService();
    EXPECT_EQ(weather.Service(), &station);

    station.UnregisterService();
    log.Clear();
    EXPECT_EQ(weather.Service(), &station);
    EXPECT_EQ(log.Entries().size(), 0u);
}

} // namespace
