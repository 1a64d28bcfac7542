/*
 * Keeps one set of tuning values in memory: readers go through the IRemoteConfigData getters,
 * while writers hold the concrete class and use the setters. RemoteConfigDefaults::DefaultsRecord
 * builds a filled record by calling setters one after another on an empty one. A setter replaces
 * one whole member, checks nothing and tells nobody, so the matching getter shows the new value at
 * its next call. Number getters return copies; the list and structure getters return references
 * into the record.
 */
#pragma once

#include "foundation/remote/IRemoteConfigData.h"

namespace Parlune::Remote {

// A tuning record: the live record that the game reads, or the record of built-in defaults it starts from.
// Both come with the build (RemoteConfigDefaults); only remote configuration writes them, on the main thread,
// and nothing written at run time is kept for the next run. A plain value: copies are independent.
class RemoteConfigData : public IRemoteConfigData {
public:
    // A new record holds zeros and empty lists, not the build's values; those are there only after
    // RemoteConfigDefaults has run its setters on it.
    RemoteConfigData() = default;
    RemoteConfigData(const RemoteConfigData&) = default;
    RemoteConfigData& operator=(const RemoteConfigData&) = default;

    int AnswerPrice() const override { return _answerPrice; }
    int ExtraAnswerPrice() const override { return _extraAnswerPrice; }
    int DatingAnswerPrice() const override { return _datingAnswerPrice; }
    int PhotoPrice() const override { return _photoPrice; }
    int ProfilePrice() const override { return _profilePrice; }
    int DailyTimer() const override { return _dailyTimer; }
    int DailyReward() const override { return _dailyReward; }
    int GreetingBonus() const override { return _greetingBonus; }
    int ChapterTimer() const override { return _chapterTimer; }
    int ChapterEndReward() const override { return _chapterEndReward; }
    int RelationUpReward() const override { return _relationUpReward; }
    int InerstitialStartChapter() const override { return _interstitialStartChapter; }
    int DefaultSecretNpcTimer() const override { return _defaultSecretNpcTimer; }
    // From here on the getters return references to the record's own members. They last as long as
    // the record and show later writes; after a list setter, iterators and element pointers taken
    // earlier must no longer be used. Copy the value to keep a snapshot.
    const TypingData& ChatTypingData() const override { return _chatTypingData; }
    const std::vector<int>& DailyRewardList() const override { return _dailyRewards; }
    const std::vector<int>& ChatMasterChallengeValues() const override { return _chatMasterChallengeValues; }
    const std::vector<int>& SecretNpcTimerValues() const override { return _secretNpcTimerValues; }
    const RemoteTimeGem& StoreAdsBanner() const override { return _storeAdsBanner; }
    // The type needs its Remote:: prefix in this class, because the plain name RemoteData means
    // this method here.
    const Remote::RemoteData& RemoteData() const override { return _remoteData; }
    const std::vector<DeliveryElement>& DeliveryElements() const override { return _deliveryElements; }
    const PhotoPriceList& PhotoPrices() const override { return _photoPrices; }

    void SetAnswerPrice(int value) { _answerPrice = value; }
    void SetExtraAnswerPrice(int value) { _extraAnswerPrice = value; }
    void SetDatingAnswerPrice(int value) { _datingAnswerPrice = value; }
    void SetPhotoPrice(int value) { _photoPrice = value; }
    void SetProfilePrice(int value) { _profilePrice = value; }
    void SetDailyTimer(int value) { _dailyTimer = value; }
    void SetDailyReward(int value) { _dailyReward = value; }
    void SetGreetingBonus(int value) { _greetingBonus = value; }
    void SetChapterTimer(int value) { _chapterTimer = value; }
    void SetChapterEndReward(int value) { _chapterEndReward = value; }
    void SetRelationUpReward(int value) { _relationUpReward = value; }
    void SetInerstitialStartChapter(int value) { _interstitialStartChapter = value; }
    void SetDefaultSecretNpcTimer(int value) { _defaultSecretNpcTimer = value; }
    // The record's own typing and banner objects are kept; their members are overwritten.
    void SetChatTypingData(const TypingData& value) { _chatTypingData = value; }
    void SetStoreAdsBanner(const RemoteTimeGem& value) { _storeAdsBanner = value; }
    // Lists come in by value and are moved into place: a temporary is not copied, a named list is
    // copied unless the caller moves it. The old list is replaced whole, not merged.
    void SetDailyRewardList(std::vector<int> value) { _dailyRewards = std::move(value); }
    void SetChatMasterChallengeValues(std::vector<int> value) { _chatMasterChallengeValues = std::move(value); }
    void SetSecretNpcTimerValues(std::vector<int> value) { _secretNpcTimerValues = std::move(value); }
    void SetDeliveryElements(std::vector<DeliveryElement> value) { _deliveryElements = std::move(value); }
    void SetRemoteData(Remote::RemoteData value) { _remoteData = std::move(value); }
    void SetPhotoPrices(PhotoPriceList value) { _photoPrices = std::move(value); }

private:
    int _answerPrice = 0;
    int _extraAnswerPrice = 0;
    int _datingAnswerPrice = 0;
    int _photoPrice = 0;
    int _profilePrice = 0;
    // A length of time in seconds: the build sets 24 * 60 * 60 = 86400, one day. _chapterTimer (30
    // * 60 = 1800) and _defaultSecretNpcTimer (2 * 60 * 60 = 7200) count the same way.
    int _dailyTimer = 0;
    int _dailyReward = 0;
    int _greetingBonus = 0;
    int _chapterTimer = 0;
    int _chapterEndReward = 0;
    int _relationUpReward = 0;
    int _interstitialStartChapter = 0;
    int _defaultSecretNpcTimer = 0;
    TypingData _chatTypingData;
    std::vector<int> _dailyRewards;
    std::vector<int> _chatMasterChallengeValues;
    std::vector<int> _secretNpcTimerValues;
    RemoteTimeGem _storeAdsBanner;
    std::vector<DeliveryElement> _deliveryElements;
    PhotoPriceList _photoPrices;    // no build-time value
    Remote::RemoteData _remoteData; // no build-time value
};

} // namespace Parlune::Remote
