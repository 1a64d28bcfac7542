/*
 * Turns one element of the character list into a RemoteNpcData and back. FromJson fetches each
 * member by name through small typed readers, which rest on RemoteValueParser for the case-blind
 * lookup and the whole-number check. An absent or null member gives the empty value; a wrong type
 * throws, and RemoteData::FromListJson catches that and adds the element's position to the
 * message. ToJson writes a form that FromJson can read again.
 */
#include "foundation/remote/RemoteNpcData.h"

#include "foundation/remote/RemoteValueParser.h"
#include "platform/engine/AsciiCase.h"

#include <stdexcept>

namespace Parlune::Remote {
namespace {

using json = nlohmann::ordered_json;

// The member, or null when it is absent or JSON null (both read as the empty value).
const json* Member(const json& element, std::string_view name) {
    const json* member = RemoteValueParser::FindMember(element, name);
    return member == nullptr || member->is_null() ? nullptr : member;
}

std::string TextMember(const json& element, std::string_view name) {
    const json* member = Member(element, name);
    if (member == nullptr) {
        return {};
    }
    // No conversion is tried: a number such as 12 for Name throws instead of becoming "12".
    if (!member->is_string()) {
        throw std::runtime_error(std::string(name) + " is not a text");
    }
    return member->get<std::string>();
}

bool BoolMember(const json& element, std::string_view name) {
    const json* member = Member(element, name);
    if (member == nullptr) {
        return false;
    }
    if (!member->is_boolean()) {
        throw std::runtime_error(std::string(name) + " is not true or false");
    }
    return member->get<bool>();
}

int IntMember(const json& element, std::string_view name) {
    const json* member = Member(element, name);
    return member == nullptr ? 0 : RemoteValueParser::ToInt(*member, name);
}

// An absent Gender reads as Male, the value the field starts with. A name is compared in lower
// case, so "Female" and "FEMALE" both match; a number in quotes such as "1" is taken as a name and
// throws.
Types::Gender GenderMember(const json& element) {
    const json* member = Member(element, "Gender");
    if (member == nullptr) {
        return Types::Gender::Male;
    }
    if (member->is_string()) {
        const std::string name = Engine::AsciiCase::ToLower(member->get<std::string>());
        if (name == "male") {
            return Types::Gender::Male;
        }
        if (name == "female") {
            return Types::Gender::Female;
        }
        if (name == "unknown") {
            return Types::Gender::Unknown;
        }
        throw std::runtime_error("Gender \"" + member->get<std::string>() + "\" is not a gender");
    }
    // The range check must come before the cast, which would let other numbers through; 0 to 2 is
    // also the form ToJson writes.
    const int number = RemoteValueParser::ToInt(*member, "Gender");
    if (number < 0 || number > 2) {
        throw std::runtime_error("Gender " + std::to_string(number) + " is not a gender");
    }
    return static_cast<Types::Gender>(number);
}

} // namespace

RemoteNpcData RemoteNpcData::FromJson(const json& element) {
    if (!element.is_object()) {
        throw std::runtime_error("a character of the list is not an object");
    }
    RemoteNpcData npc;
    npc.Age = IntMember(element, "Age");
    npc.Id = IntMember(element, "Id");
    npc.Description = TextMember(element, "Description");
    npc.Name = TextMember(element, "Name");
    npc.IsMatchable = BoolMember(element, "IsMatchable");
    npc.HashTags = TextMember(element, "HashTags");
    if (const json* timers = Member(element, "Timers")) {
        if (!timers->is_array()) {
            throw std::runtime_error("Timers is not a list");
        }
        // A null entry inside the list throws, unlike a null Timers member. Dropping it instead
        // would shift the later entries to other chapters.
        for (const json& minutes : *timers) {
            npc.Timers.push_back(RemoteValueParser::ToInt(minutes, "Timers"));
        }
    }
    npc.IsSecret = BoolMember(element, "IsSecret");
    npc.Gender = GenderMember(element);
    if (const json* prices = Member(element, "PhotoPrices")) {
        if (!prices->is_object()) {
            throw std::runtime_error("PhotoPrices is not an object");
        }
        // Keys are taken exactly as written, without case folding, and the std::map sorts them, so
        // the document's order is not kept here.
        for (auto it = prices->begin(); it != prices->end(); ++it) {
            npc.PhotoPrices[it.key()] = RemoteValueParser::ToInt(it.value(), "PhotoPrices");
        }
    }
    return npc;
}

nlohmann::ordered_json RemoteNpcData::ToJson() const {
    // Starting from an explicit object makes a character without prices write {} rather than null.
    json prices = json::object();
    for (const auto& [key, price] : PhotoPrices) {
        prices[key] = price;
    }
    return json{{"Age", Age},
                {"Id", Id},
                {"Description", Description},
                {"Name", Name},
                {"IsMatchable", IsMatchable},
                {"HashTags", HashTags},
                {"Timers", Timers},
                {"IsSecret", IsSecret},
                {"Gender", static_cast<int>(Gender)},
                {"PhotoPrices", prices}};
}

} // namespace Parlune::Remote
