#include "characters/NpcModel.h"

#include "foundation/grammar/GlobalStrings.h"
#include "foundation/grammar/ParseTool.h"
#include "foundation/utils/StringExtentions.h"

#include <nlohmann/json.hpp>

namespace Parlune::Npc {

using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

bool NpcModel::AllStoriesFinished() const {
    return _storyProgress >= static_cast<int>(_chapters.size());
}

NpcPhoto& NpcModel::GetPhotoWithName(std::string_view photoName) {
    const std::string key = Tools::ParseTool::GetPhotoKeyFromNpcName(_name, photoName);
    const bool isFree = StringExtentions::CaseInsensitiveContains(photoName, GlobalStrings::FREE_PHOTO_KEY_PART,
                                                                  StringComparison::CurrentCultureIgnoreCase);
    Types::PhotoList& list = isFree ? _freePhotos : _photos;
    if (!list) {
        list.emplace();
    }
    return GetOrAddPhotoWithName(*list, key);
}

NpcPhoto& NpcModel::GetOrAddPhotoWithName(std::vector<NpcPhoto>& photos, std::string_view key) {
    for (NpcPhoto& photo : photos) {
        if (photo.Key() == key) {
            return photo;
        }
    }
    return photos.emplace_back(std::string(key), false, true);
}

namespace {

nlohmann::json PhotosToJson(const Types::PhotoList& photos) {
    return photos ? nlohmann::json(*photos) : nlohmann::json(nullptr);
}

Types::PhotoList PhotosFromJson(const nlohmann::json& json) {
    if (json.is_null()) {
        return std::nullopt;
    }
    return json.get<std::vector<NpcPhoto>>();
}

template <class T, class Set>
void ReadIfPresent(const nlohmann::json& json, const char* key, Set set) {
    if (auto it = json.find(key); it != json.end() && !it->is_null()) {
        set(it->get<T>());
    }
}

} // namespace

void to_json(nlohmann::json& json, const NpcModel& model) {
    json = nlohmann::json{
        {"Name", model.NpcName()},
        {"Relation", model.Relation()},
        {"MaxReachedRelationLevel", model.MaxReachedRelationLevel()},
        {"MatchCount", model.MatchCount()},
        {"IsOnline", model.IsOnline()},
        {"IsNew", model.IsNew()},
        {"IsMatch", model.IsMatch()},
        {"IsChapterInProgress", model.IsChapterInProgress()},
        {"WasShown", model.WasShown()},
        {"IsDenied", model.IsDenied()},
        {"StoryProgress", model.StoryProgress()},
        {"DatingProgress", model.DatingProgress()},
        {"OfflineAccelerationCount", model.OfflineAccelerationCount()},
        {"LastPhrase", model.LastPhrase()},
        {"OfflineTime", model.OfflineTime().Ticks()},
        {"BackToOnlineTime", model.BackToOnlineTime().Ticks()},
        {"WantToKeepChatTime", model.WantToKeepChatTime().Ticks()},
        {"MatchTime", model.MatchTime().Ticks()},
        {"LikeStatus", static_cast<int>(model.LikeStatus())},
        {"NotifyOnOnline", static_cast<int>(model.NotifyOnOnline())},
        {"Photos", PhotosToJson(model.Photos())},
        {"FreePhotos", PhotosToJson(model.FreePhotos())},
    };
}

void from_json(const nlohmann::json& json, NpcModel& model) {
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "a saved character record must be an object", &json);
    }
    using Engine::DateTime;
    ReadIfPresent<std::string>(json, "Name", [&](std::string v) { model.SetNpcName(std::move(v)); });
    ReadIfPresent<int>(json, "Relation", [&](int v) { model.SetRelation(v); });
    ReadIfPresent<int>(json, "MaxReachedRelationLevel", [&](int v) { model.SetMaxReachedRelationLevel(v); });
    ReadIfPresent<int>(json, "MatchCount", [&](int v) { model.SetMatchCount(v); });
    ReadIfPresent<bool>(json, "IsOnline", [&](bool v) { model.SetIsOnline(v); });
    ReadIfPresent<bool>(json, "IsNew", [&](bool v) { model.SetIsNew(v); });
    ReadIfPresent<bool>(json, "IsMatch", [&](bool v) { model.SetIsMatch(v); });
    ReadIfPresent<bool>(json, "IsChapterInProgress", [&](bool v) { model.SetIsChapterInProgress(v); });
    ReadIfPresent<bool>(json, "WasShown", [&](bool v) { model.SetWasShown(v); });
    ReadIfPresent<bool>(json, "IsDenied", [&](bool v) { model.SetIsDenied(v); });
    ReadIfPresent<int>(json, "StoryProgress", [&](int v) { model.SetStoryProgress(v); });
    ReadIfPresent<int>(json, "DatingProgress", [&](int v) { model.SetDatingProgress(v); });
    ReadIfPresent<int>(json, "OfflineAccelerationCount", [&](int v) { model.SetOfflineAccelerationCount(v); });
    ReadIfPresent<std::string>(json, "LastPhrase", [&](std::string v) { model.SetLastPhrase(std::move(v)); });
    ReadIfPresent<int64_t>(json, "OfflineTime", [&](int64_t v) { model.SetOfflineTime(DateTime(v)); });
    ReadIfPresent<int64_t>(json, "BackToOnlineTime", [&](int64_t v) { model.SetBackToOnlineTime(DateTime(v)); });
    ReadIfPresent<int64_t>(json, "WantToKeepChatTime", [&](int64_t v) { model.SetWantToKeepChatTime(DateTime(v)); });
    ReadIfPresent<int64_t>(json, "MatchTime", [&](int64_t v) { model.SetMatchTime(DateTime(v)); });
    ReadIfPresent<int>(json, "LikeStatus", [&](int v) { model.SetLikeStatus(static_cast<Types::LikeStatus>(v)); });
    ReadIfPresent<int>(json, "NotifyOnOnline",
                       [&](int v) { model.SetNotifyOnOnline(static_cast<Types::NotifyOnlineStatus>(v)); });
    if (auto it = json.find("Photos"); it != json.end()) {
        model.SetPhotos(PhotosFromJson(*it));
    }
    if (auto it = json.find("FreePhotos"); it != json.end()) {
        model.SetFreePhotos(PhotosFromJson(*it));
    }
}

} // namespace Parlune::Npc
