/*
 * Passes each call on to the stepping machine a story owns, so the rules of play live there and
 * only ownership and copying are settled here. JSON text first becomes shared content, and a new
 * machine is then made over it. The seed and the last random number are read and written straight
 * in the machine's state.
 */
#include "platform/ink/Story.h"

#include "platform/ink/detail/StoryMachine.h"

namespace Ink {

Story::Story(std::string_view json) : Story(StoryContent::Load(json)) {}

Story::Story(std::shared_ptr<const StoryContent> content)
    : _machine(std::make_unique<StoryMachine>(std::move(content))) {}

Story::Story(const Story& other) : _machine(std::make_unique<StoryMachine>(*other._machine)) {}

Story& Story::operator=(const Story& other) {
    // The new machine is complete before the old one is released, so a copy that throws leaves
    // this story as it was.
    if (this != &other) {
        _machine = std::make_unique<StoryMachine>(*other._machine);
    }
    return *this;
}

// Defaulted here, where StoryMachine is a complete type: unique_ptr needs that to delete the
// machine.
Story::Story(Story&& other) noexcept = default;
Story& Story::operator=(Story&& other) noexcept = default;
Story::~Story() = default;

bool Story::CanContinue() const {
    return _machine->CanContinue();
}

std::string Story::Continue() {
    // The line is returned as a copy, so it outlasts later steps, unlike the reference
    // CurrentText() gives.
    _machine->Continue();
    return _machine->CurrentText();
}

const std::string& Story::CurrentText() const {
    return _machine->CurrentText();
}

const std::vector<std::string>& Story::CurrentTags() const {
    return _machine->CurrentTags();
}

std::vector<Choice> Story::CurrentChoices() const {
    return _machine->CurrentChoices();
}

void Story::ChooseChoiceIndex(int index) {
    _machine->ChooseChoiceIndex(index);
}

void Story::ChoosePathString(std::string_view path) {
    _machine->ChoosePathString(path);
}

void Story::ResetState() {
    _machine->ResetState();
}

int32_t Story::StorySeed() const {
    return _machine->State().StorySeed;
}

void Story::SetStorySeed(int32_t seed) {
    _machine->State().StorySeed = seed;
}

void Story::SetSeedSourceForTests(std::function<int32_t()> source) {
    StoryMachine::SeedSource() = std::move(source);
}

int32_t Story::PreviousRandom() const {
    return _machine->State().PreviousRandom;
}

void Story::SetPreviousRandom(int32_t value) {
    _machine->State().PreviousRandom = value;
}

void Story::SetStepBudget(int64_t steps) {
    _machine->SetStepBudget(steps);
}

std::string Story::StateToJson() const {
    return _machine->StateToJson();
}

void Story::LoadStateJson(std::string_view json) {
    _machine->LoadStateJson(json);
}

const StoryContent& Story::Content() const {
    return *_machine->SharedContent();
}

const std::shared_ptr<const StoryContent>& Story::SharedContent() const {
    return _machine->SharedContent();
}

} // namespace Ink
