#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class ContentSizeFitter;
class Gradient;
class Image;
class RectTransform;
class VerticalLayoutGroup;
} // namespace Ui
namespace Parlune::UI {
class ChatMessage;
}

namespace Parlune::Chat {

class ChatMessageModel;
class MyParams;

// One reusable row of the chat history: its parts, collected once when the row object is built, and how it is
// filled for a model. Any row may be reused for any item, so every fill sets every part it touches.
class ChatMessageViewsHolder : public Engine::Component {
public:
    // Collects the parts of a built row: the root's layout (its margins as the template sets them) and size
    // fitter, the bubble "MessageContentPanel" with its layout, image and gradient, and the row's ChatMessage.
    void CollectViews();

    void UpdateFromModel(const ChatMessageModel& model, MyParams& parameters);

    UI::ChatMessage* Message() const { return _chatMessage.Get(); }
    Ui::Image* Image() const { return _image.Get(); }
    Ui::Image* Background() const { return _background.Get(); }

private:
    void FillPhoto(const ChatMessageModel& model, MyParams& parameters);
    void FillPlayerSide(MyParams& parameters);
    void FillNpcSide(const ChatMessageModel& model, MyParams& parameters);

    Engine::WeakRef<UI::ChatMessage> _chatMessage;
    Engine::WeakRef<Ui::Image> _image;
    Engine::WeakRef<Ui::Image> _background;
    Engine::WeakRef<Ui::Gradient> _gradient;
    Engine::WeakRef<Ui::RectTransform> _messageContentPanel;
    Engine::WeakRef<Ui::VerticalLayoutGroup> _rootLayoutGroup;
    Engine::WeakRef<Ui::VerticalLayoutGroup> _messageContentLayoutGroup;
    float _paddingAtIconSide = 0.0f;
    float _paddingAtOtherSide = 0.0f;
};

} // namespace Parlune::Chat
