#pragma once

#include <string>

namespace Parlune::Chat {

// One row of the chat history: the raw story line it was built from and what the row shows. Changing what
// the row shows (its text, or whether it is a photo) marks it for measuring again, since its height changes.
class ChatMessageModel {
public:
    bool IsMine = false;   // the player's row, drawn on the right
    std::string RawString; // the raw line as pushed, or "..." for the typing row
    bool HasPendingVisualSizeChange = true;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    bool ContainsImage() const { return _containsImage; }
    void SetContainsImage(bool containsImage);

private:
    std::string _text;
    bool _containsImage = false;
};

} // namespace Parlune::Chat
