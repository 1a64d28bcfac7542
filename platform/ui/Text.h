#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/ITextMeasurer.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextRun.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {

// A text label in its rectangle. With RichText on (the default) the text's tags are parsed into styled runs
// and inline sprites (see RichText); the front end draws the runs. Text does not catch the pointer unless
// asked (RaycastTarget is off by default, so labels never steal a button's tap).
//
// Preferred size (for layout groups and size fitters): the width of the longest line unwrapped, and the
// height wrapped to the current width when wrapping is on. The measurer is process-wide and pluggable.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool RichTextEnabled() const { return _richText; }
    void SetRichText(bool enabled);
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool wrap) { _wordWrap = wrap; }

    // The styled runs (one plain run when rich text is off).
    const std::vector<TextRun>& Runs() const;
    // What the player reads: the text without tags and sprites.
    std::string PlainText() const;

    float PreferredSize(RectTransform::Axis axis) const override;

    static const ITextMeasurer& Measurer();
    // nullptr restores the monospace measurer.
    static void SetMeasurer(std::shared_ptr<const ITextMeasurer> measurer);

private:
    std::string _text;
    float _fontSize = 36.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wordWrap = true;
    mutable std::vector<TextRun> _runs;
    mutable bool _runsDirty = true;
};

} // namespace Ui
