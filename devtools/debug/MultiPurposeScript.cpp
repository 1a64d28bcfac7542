/*
 * Holds separate small trials that mostly report through the engine log. Load and Unload are the
 * pair that share state: the handle of the sprite last loaded, which keeps one load's result until
 * the next load or Unload releases it.
 */
#include "devtools/debug/MultiPurposeScript.h"

#include "economy/notifications/PushNotification.h"
#include "foundation/remote/RemoteNpcData.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"

#include <nlohmann/json.hpp>

void MultiPurposeScript::SetImage(Ui::Image* image) {
    _image = Engine::WeakRef<Ui::Image>(image);
}

void MultiPurposeScript::Test(int value) {
    (void)value;
    Engine::Log::Info(nlohmann::json::array({3, 1, 4, 1, 5}).dump());
}

void MultiPurposeScript::Load() {
    // The load may finish after this component is destroyed, so the callback holds a weak
    // reference and asks it again instead of capturing `this`.
    Engine::WeakRef<MultiPurposeScript> self(*this);
    Assets::AssetStore::Instance().LoadAssetAsync<Assets::Sprite>(_spriteReference,
                                                                  [self](Assets::AssetHandle<Assets::Sprite> handle) {
                                                                      MultiPurposeScript* script = self.Get();
                                                                      if (script == nullptr) {
                                                                          // With no component left to store the handle, it has
                                                                          // to be released here or nothing would release it.
                                                                          handle.Release();
                                                                          return;
                                                                      }
                                                                      if (Ui::Image* image = script->_image.Get()) {
                                                                          image->SetSprite(handle.Asset());
                                                                      }
                                                                      // The image has its new sprite by now, so the
                                                                      // previous one can go. The handle is kept even when
                                                                      // the image is gone, and Unload releases it.
                                                                      script->_handle.Release();
                                                                      script->_handle = handle;
                                                                  });
}

void MultiPurposeScript::Unload() {
    _handle.Release();
}

void MultiPurposeScript::Save() {
    Parlune::Remote::RemoteNpcData first;
    first.Id = 1;
    first.Name = "Sample One";
    Parlune::Remote::RemoteNpcData second;
    second.Id = 2;
    second.Name = "Sample Two";
    second.Timers = {0, 1, 2};
    // The ordered type writes keys in the order they were added.
    nlohmann::ordered_json wrapper;
    wrapper["Items"] = nlohmann::ordered_json::array({first.ToJson(), second.ToJson()});
    Engine::Log::Info(wrapper.dump());
}

void MultiPurposeScript::CallForce() {
    Engine::Log::Info("Force call");
}

void MultiPurposeScript::CheckIfAddressableKeyExists(const std::string& key) {
    StartCoroutine(CheckKey(key));
}

// The key is taken by value because the coroutine can outlive the caller's string.
Engine::Routine MultiPurposeScript::CheckKey(std::string key) {
    Assets::LocationsHandle handle = Assets::AssetStore::Instance().LoadResourceLocationsAsync(key, "");
    co_await handle;
    Engine::Log::Info(std::to_string(handle.Locations().size()));
    handle.Release();
}

// The id of the notification rule is the number that the zero-padded "MMddHHmmss" text reads as:
// 1 January, midnight gives "0101000000", which is 101000000.
void MultiPurposeScript::DateToId() {
    // The largest such text, "1231235959", still fits a 32-bit int.
    const int id = Parlune::PushNotification::GetIdByFireTime(Engine::DateTime());
    const std::string text = std::to_string(id);
    Engine::Log::Error(text);
    (void)std::stoi(text);
}
