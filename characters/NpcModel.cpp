/*
 * Looks up a character's photos and turns the play state of a record into JSON and back. One
 * table, StoredFields, has an entry per saved field with its key and the functions that write,
 * read and copy it. Saving, loading and TakeStoredState all loop over that table, so a field added
 * there reaches the first two at once and the third if its flag says so. Field builds an entry
 * from a getter and a setter, and StoredValue picks the JSON form from the type of the value.
 */
#include "characters/NpcModel.h"

#include "foundation/grammar/GlobalStrings.h"
#include "foundation/grammar/ParseTool.h"
#include "foundation/utils/StringExtentions.h"

#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

namespace Parlune::Npc {

using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

// Compares with >= so that progress beyond the chapter count also counts as finished. A record
// without chapters is finished from the start, since 0 >= 0.
bool NpcModel::AllStoriesFinished() const {
    return _storyProgress >= static_cast<int>(_chapters.size());
}

// Builds the key from the record's own name and the photo name, then searches one of the two
// lists. The lookup can change the record: a missing list is created and a missing photo is
// appended.
NpcPhoto& NpcModel::GetPhotoWithName(std::string_view photoName) {
    const std::string key = Tools::ParseTool::GetPhotoKeyFromNpcName(_name, photoName);
    const bool isFree = StringExtentions::CaseInsensitiveContains(photoName, GlobalStrings::FREE_PHOTO_KEY_PART,
                                                                  StringComparison::CurrentCultureIgnoreCase);
    // The name alone decides the list: a name containing the free-photo key part, in either case,
    // goes to the free photos and any other name to the regular ones.
    Types::PhotoList& list = isFree ? _freePhotos : _photos;
    if (!list) {
        list.emplace();
    }
    return GetOrAddPhotoWithName(*list, key);
}

// The returned reference points into the vector, so a later append to the same list may invalidate
// it. Use it before adding another photo.
NpcPhoto& NpcModel::GetOrAddPhotoWithName(std::vector<NpcPhoto>& photos, std::string_view key) {
    for (NpcPhoto& photo : photos) {
        if (photo.Key() == key) {
            return photo;
        }
    }
    return photos.emplace_back(std::string(key), false, true);
}

namespace {

using nlohmann::json;

// How one kind of stored value is written: times as tick counts, enumerations as numbers, photo lists as
// arrays (null for a list the record does not have), everything else as itself.
template <class T>
struct StoredValue {
    // Enumerations are saved by number, so renumbering the enumerators would change the meaning of
    // existing saves.
    static json ToJson(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else {
            return value;
        }
    }
    static T FromJson(const json& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(value.get<int>());
        } else {
            return value.get<T>();
        }
    }
};

template <>
struct StoredValue<Engine::DateTime> {
    static json ToJson(Engine::DateTime value) { return value.Ticks(); }
    static Engine::DateTime FromJson(const json& value) { return Engine::DateTime(value.get<int64_t>()); }
};

template <>
struct StoredValue<Types::PhotoList> {
    // A missing list becomes null and an empty list becomes an empty array, so the two stay
    // distinct after a round trip.
    static json ToJson(const Types::PhotoList& photos) { return photos ? json(*photos) : json(nullptr); }
    static Types::PhotoList FromJson(const json& value) {
        if (value.is_null()) {
            return std::nullopt;
        }
        return value.get<std::vector<NpcPhoto>>();
    }
};

// One stored field of the saved record: its key, how it is written and read, and whether a fresh record
// takes it over from its saved record as it is (the others are stored but merged by their own rules, or
// not at all).
struct StoredField {
    const char* Key;
    bool TakenAsIs;
    json (*Write)(const NpcModel&);
    void (*Read)(const json&, NpcModel&);
    void (*Copy)(NpcModel&, const NpcModel&);
};

// Get and Set are template arguments, so the lambdas capture nothing and convert to the plain
// function pointers of StoredField. T is the getter's return type without const and reference, and
// it selects the StoredValue form.
template <auto Get, auto Set>
StoredField Field(const char* key, bool takenAsIs) {
    using T = std::remove_cvref_t<std::invoke_result_t<decltype(Get), const NpcModel&>>;
    return StoredField{
        key,
        takenAsIs,
        [](const NpcModel& model) { return StoredValue<T>::ToJson((model.*Get)()); },
        [](const json& value, NpcModel& model) {
            // A null value keeps the field as it is, except for a photo list, where null means no list.
            if (!value.is_null() || std::is_same_v<T, Types::PhotoList>) {
                (model.*Set)(StoredValue<T>::FromJson(value));
            }
        },
        [](NpcModel& to, const NpcModel& from) { (to.*Set)(T((from.*Get)())); },
    };
}

using PhotosGetter = const Types::PhotoList& (NpcModel::*)() const;
// Photos and FreePhotos each have a const and a non-const overload. The typed constants pick the
// const one, which a bare member pointer given to Field could not do.
constexpr PhotosGetter PHOTOS = &NpcModel::Photos;
constexpr PhotosGetter FREE_PHOTOS = &NpcModel::FreePhotos;

// The one list of the fields that the saved record carries.
const std::vector<StoredField>& StoredFields() {
    // Built once, on the first call. The strings are the keys in the save, so renaming one makes
    // from_json skip the value stored under the old key. Pass false for a field that must not be
    // copied straight onto a fresh record.
    static const std::vector<StoredField> fields{
        Field<&NpcModel::NpcName, &NpcModel::SetNpcName>("Name", false),
        Field<&NpcModel::Relation, &NpcModel::SetRelation>("Relation", true),
        Field<&NpcModel::MaxReachedRelationLevel, &NpcModel::SetMaxReachedRelationLevel>("MaxReachedRelationLevel",
                                                                                         false),
        Field<&NpcModel::MatchCount, &NpcModel::SetMatchCount>("MatchCount", true),
        Field<&NpcModel::IsOnline, &NpcModel::SetIsOnline>("IsOnline", true),
        Field<&NpcModel::IsNew, &NpcModel::SetIsNew>("IsNew", true),
        Field<&NpcModel::IsMatch, &NpcModel::SetIsMatch>("IsMatch", true),
        Field<&NpcModel::IsChapterInProgress, &NpcModel::SetIsChapterInProgress>("IsChapterInProgress", true),
        Field<&NpcModel::WasShown, &NpcModel::SetWasShown>("WasShown", true),
        Field<&NpcModel::IsDenied, &NpcModel::SetIsDenied>("IsDenied", true),
        Field<&NpcModel::StoryProgress, &NpcModel::SetStoryProgress>("StoryProgress", true),
        Field<&NpcModel::DatingProgress, &NpcModel::SetDatingProgress>("DatingProgress", false),
        Field<&NpcModel::OfflineAccelerationCount, &NpcModel::SetOfflineAccelerationCount>("OfflineAccelerationCount",
                                                                                           false),
        Field<&NpcModel::LastPhrase, &NpcModel::SetLastPhrase>("LastPhrase", true),
        Field<&NpcModel::OfflineTime, &NpcModel::SetOfflineTime>("OfflineTime", true),
        Field<&NpcModel::BackToOnlineTime, &NpcModel::SetBackToOnlineTime>("BackToOnlineTime", true),
        Field<&NpcModel::WantToKeepChatTime, &NpcModel::SetWantToKeepChatTime>("WantToKeepChatTime", true),
        Field<&NpcModel::MatchTime, &NpcModel::SetMatchTime>("MatchTime", true),
        Field<&NpcModel::LikeStatus, &NpcModel::SetLikeStatus>("LikeStatus", true),
        Field<&NpcModel::NotifyOnOnline, &NpcModel::SetNotifyOnOnline>("NotifyOnOnline", true),
        Field<PHOTOS, &NpcModel::SetPhotos>("Photos", false),
        Field<FREE_PHOTOS, &NpcModel::SetFreePhotos>("FreePhotos", false),
    };
    return fields;
}

} // namespace

void TakeStoredState(NpcModel& record, const NpcModel& stored) {
    for (const StoredField& field : StoredFields()) {
        if (field.TakenAsIs) {
            field.Copy(record, stored);
        }
    }
}

void to_json(nlohmann::json& json, const NpcModel& model) {
    // Starts from an empty object so that nothing held before by the target remains.
    json = nlohmann::json::object();
    for (const StoredField& field : StoredFields()) {
        json[field.Key] = field.Write(model);
    }
}

void from_json(const nlohmann::json& json, NpcModel& model) {
    // Without this check a number or an array would pass as a record with no fields, because find
    // on a non-object finds nothing.
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "a saved character record must be an object", &json);
    }
    for (const StoredField& field : StoredFields()) {
        if (auto it = json.find(field.Key); it != json.end()) {
            field.Read(*it, model);
        }
    }
}

} // namespace Parlune::Npc
