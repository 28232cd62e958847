/*
 * Breaks text runs into lines and gives each piece its place in the block. The runs are first cut
 * into words, stretches of spaces, breaks and icons; LayOutText feeds these to a LineBuilder and
 * closes a line at a break or before a token that would pass the wrap width. Alignment comes last,
 * as it needs the widest line.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

struct Token {
  enum Kind { Word, Space, Break, Icon } kind;
  std::string text;
  int icon = -1;
};

std::vector<Token> Tokenise(const std::vector<TextRun>& runs, const std::function<bool(int)>& iconExists) {
  std::vector<Token> tokens;
  for (const TextRun& run : runs) {
    if (run.IsIcon()) {
      if (iconExists(run.icon)) tokens.push_back({Token::Icon, {}, run.icon});
      continue;
    }
    const std::string& s = run.text;
    for (size_t i = 0; i < s.size();) {
      if (s[i] == '\n') {
        tokens.push_back({Token::Break, {}});
        ++i;
        continue;
      }
      const bool space = s[i] == ' ';
      size_t j = i;
      while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
      tokens.push_back({space ? Token::Space : Token::Word, s.substr(i, j - i)});
      i = j;
    }
  }
  return tokens;
}

// Builds one line at a time: finished items plus the text still being extended.
class LineBuilder {
 public:
  LineBuilder(const TextMetrics& metrics) : _metrics(metrics) {}

  bool Empty() const { return _items.empty() && _pending.empty(); }
  float WidthWith(const Token& token) const {
    if (token.kind == Token::Icon) return _fixedWidth + PendingWidth() + _metrics.textHeight;
    // Pending text and token are measured as one string, since kerning can make the whole differ
    // from the sum of its parts.
    return _fixedWidth + _metrics.measure(_pending + token.text);
  }
  void Add(const Token& token) {
    if (token.kind == Token::Icon) {
      // Text before the icon must become an item first, so that _fixedWidth is the icon's x.
      FlushPending();
      _items.push_back({{}, token.icon, _fixedWidth, _metrics.textHeight});
      _fixedWidth += _metrics.textHeight;
    } else {
      _pending += token.text;
    }
  }
  LayoutLine Finish(bool dropTrailingSpaces) {
    if (dropTrailingSpaces) {
      while (!_pending.empty() && _pending.back() == ' ') _pending.pop_back();
    }
    FlushPending();
    LayoutLine line;
    line.items = std::move(_items);
    line.width = _fixedWidth;
    _items.clear();
    _fixedWidth = 0;
    return line;
  }

 private:
  float PendingWidth() const { return _pending.empty() ? 0.0f : _metrics.measure(_pending); }
  void FlushPending() {
    if (_pending.empty()) return;
    const float w = _metrics.measure(_pending);
    _items.push_back({std::move(_pending), -1, _fixedWidth, w});
    _fixedWidth += w;
    // The move above leaves the string's contents unspecified; clearing makes it empty for the
    // next piece.
    _pending.clear();
  }

  const TextMetrics& _metrics;
  std::vector<LayoutItem> _items;
  std::string _pending;
  float _fixedWidth = 0;
};

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextMetrics& metrics, float wrapWidth,
                      float horizontalShare, const std::function<bool(int)>& iconExists) {
  TextLayout layout;
  const std::vector<Token> tokens = Tokenise(runs, iconExists);
  if (tokens.empty()) return layout;

  constexpr float kSlack = 0.01f;  // measured widths are whole pixels; a float box may be a hair short
  LineBuilder line(metrics);
  bool afterSoftBreak = false;
  for (const Token& token : tokens) {
    if (token.kind == Token::Break) {
      layout.lines.push_back(line.Finish(false));
      afterSoftBreak = false;
      continue;
    }
    if (token.kind == Token::Space && afterSoftBreak && line.Empty()) continue;
    // With wrapWidth 100, a line of 80 that a word would bring to 110 is closed. An empty line
    // takes any token, so an overlong word cannot cause endless breaks.
    if (wrapWidth > 0 && !line.Empty() && line.WidthWith(token) > wrapWidth + kSlack) {
      layout.lines.push_back(line.Finish(true));
      afterSoftBreak = true;
      // The space that did not fit is dropped here; one following it from another run is dropped
      // by the check above.
      if (token.kind == Token::Space) continue;
    }
    line.Add(token);
  }
  // Added even when empty, so "a\n" gives two lines and the line count below is at least 1.
  layout.lines.push_back(line.Finish(false));

  for (const LayoutLine& l : layout.lines) layout.width = std::max(layout.width, l.width);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    LayoutLine& l = layout.lines[i];
    l.y = static_cast<float>(i) * metrics.lineSkip;
    // In a block 100 wide, a line of 60 at share 0.5 moves right by 20.
    const float offset = (layout.width - l.width) * horizontalShare;
    for (LayoutItem& item : l.items) item.x += offset;
  }
  layout.height = static_cast<float>(layout.lines.size() - 1) * metrics.lineSkip + metrics.textHeight;
  return layout;
}

}  // namespace platform
