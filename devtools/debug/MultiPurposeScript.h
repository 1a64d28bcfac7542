#pragma once

#include "platform/assets/AssetHandle.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <map>
#include <memory>
#include <string>

namespace Ui {
class Image;
class RectTransform;
} // namespace Ui

// A developer's bench of small experiments, each an operation a scene's button or a developer calls:
// logging, loading a sprite from the asset store, a record written as JSON, an id of the notification rule.
class MultiPurposeScript : public Engine::Component {
public:
    Ui::RectTransform* _target = nullptr;
    std::shared_ptr<const Assets::TextAsset> _testAsset;
    std::string _spriteReference; // the address of the sprite Load shows
    std::map<int, std::string> test;

    void SetImage(Ui::Image* image);

    void Log() {}
    // Logs five fixed numbers as a JSON array (`value` is not used).
    void Test(int value);
    void Load();
    void Unload();
    // Logs two sample records of the remote character list, wrapped in a list, as JSON.
    void Save();
    void CallForce();
    void CheckIfAddressableKeyExists(const std::string& key);
    // Logs (as an error line, so it stands out) the notification id of the default date, then reads it back.
    void DateToId();

private:
    Engine::Routine CheckKey(std::string key);

    Engine::WeakRef<Ui::Image> _image;
    Assets::AssetHandle<Assets::Sprite> _handle;
};
