#include "foundation/remote/RemoteConfigDefaults.h"

#include <cstdio>

namespace Parlune::Remote {

RemoteConfigData RemoteConfigDefaults::DefaultsRecord() {
    RemoteConfigData record;
    record.SetAnswerPrice(10);
    record.SetExtraAnswerPrice(20);
    record.SetDatingAnswerPrice(15);
    record.SetPhotoPrice(50);
    record.SetProfilePrice(30);
    record.SetDailyTimer(24 * 60 * 60);
    record.SetDailyReward(30);
    record.SetGreetingBonus(100);
    record.SetChapterTimer(30 * 60);
    record.SetChapterEndReward(20);
    record.SetRelationUpReward(50);
    record.SetInerstitialStartChapter(3);
    record.SetDefaultSecretNpcTimer(2 * 60 * 60);
    record.SetChatTypingData({0.6f, 18.0f});
    // A week of daily rewards, rising towards the seventh day.
    record.SetDailyRewardList({20, 25, 30, 35, 40, 50, 80});
    // Seven days of the chat-master challenge.
    record.SetChatMasterChallengeValues({10, 15, 20, 25, 30, 40, 60});
    // The first admirers come sooner than the later ones.
    record.SetSecretNpcTimerValues({30 * 60, 60 * 60, 2 * 60 * 60, 4 * 60 * 60});
    record.SetStoreAdsBanner({15 * 60, 10});
    // The deck locks when the 3rd and again when the 5th distinct profile is shown, longer and dearer the second time.
    record.SetDeliveryElements({{3, 30, 10 * 60}, {5, 60, 30 * 60}});
    return record;
}

RemoteConfigData RemoteConfigDefaults::LiveRecord() {
    return DefaultsRecord();
}

PhotoPriceList RemoteConfigDefaults::FallbackPhotoPrices() {
    PhotoPriceList prices = {{"01", 300}, {"02", 400}, {"03", 500}, {"04", 500}};
    char key[8];
    for (int photo = 5; photo <= 15; ++photo) {
        std::snprintf(key, sizeof key, "%02d", photo);
        prices.emplace_back(key, photo <= 9 ? 550 : 350);
    }
    return prices;
}

} // namespace Parlune::Remote
