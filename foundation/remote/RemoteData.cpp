#include "foundation/remote/RemoteData.h"

#include "platform/engine/BoundedJson.h"

#include <stdexcept>
#include <string>

namespace Parlune::Remote {

RemoteData RemoteData::FromListJson(std::string_view listText) {
    // The remote value is the bare list; the record's JSON form wraps it.
    std::string wrapped;
    wrapped.reserve(listText.size() + 9);
    wrapped.append("{\"Data\":").append(listText).append("}");
    // The wrapper adds one level, so the list itself is held to the usual limit.
    std::string error;
    const auto document =
        Engine::BoundedJson::Parse<nlohmann::ordered_json>(wrapped, &error, Engine::BoundedJson::MAX_DEPTH + 1);
    if (document.is_discarded()) {
        throw std::runtime_error("the character list is " + error);
    }
    const auto& list = document.at("Data");
    RemoteData data;
    if (list.is_null()) {
        return data;
    }
    if (!list.is_array()) {
        throw std::runtime_error("the character list is not a list");
    }
    data.Data.reserve(list.size());
    for (const auto& element : list) {
        try {
            data.Data.push_back(RemoteNpcData::FromJson(element));
        } catch (const std::exception& e) {
            throw std::runtime_error("Character " + std::to_string(data.Data.size() + 1) + " of the list: " + e.what());
        }
    }
    return data;
}

nlohmann::ordered_json RemoteData::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const RemoteNpcData& npc : Data) {
        list.push_back(npc.ToJson());
    }
    return nlohmann::ordered_json{{"Data", list}};
}

} // namespace Parlune::Remote
