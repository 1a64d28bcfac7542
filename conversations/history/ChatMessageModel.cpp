/*
 * Changes a row's visible content and requests a new measurement only when the value really
 * differs, so setting equal content costs nothing.
 */
#include "conversations/history/ChatMessageModel.h"

namespace Parlune::Chat {

void ChatMessageModel::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        HasPendingVisualSizeChange = true;
    }
}

void ChatMessageModel::SetContainsImage(bool containsImage) {
    if (containsImage != _containsImage) {
        _containsImage = containsImage;
        HasPendingVisualSizeChange = true;
    }
}

} // namespace Parlune::Chat
