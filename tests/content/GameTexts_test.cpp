// The game's own texts: every translation table has every key, and the fonts draw every letter
// of every text the player can be shown (tables, and texts written straight into scenes).
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/content/JsonFile.h"
#include "platform/localization/LocaleTables.h"
#include "platform/render/IconTags.h"

namespace {

namespace fs = std::filesystem;
using platform::LocaleTables;

// The content folder in the source tree, so the tests read the files as they are edited.
const fs::path kContent = MOODCUT_SOURCE_CONTENT_DIR;

// Code points of UTF-8 text, inline icon tags left out.
std::vector<char32_t> Letters(const std::string& text) {
  std::vector<char32_t> out;
  for (const platform::TextRun& run : platform::ParseIconTags(text)) {
    if (run.IsIcon()) continue;
    const std::string& s = run.text;
    for (size_t i = 0; i < s.size();) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      // The lead byte gives the length of the sequence, and the shift on the next line strips its
      // marker bits. For D0 96 the length is 2 and the mask 0x1F, leaving 0x10; shifted by 6 and
      // joined with 0x16 from the second byte, it gives U+0416. The text must be valid UTF-8, as
      // stray continuation bytes are not detected.
      const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      char32_t cp = length == 1 ? c : c & (0xFF >> (length + 1));
      // The bound on i + k keeps a sequence cut off at the end of the string from being read past
      // it.
      for (int k = 1; k < length && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      out.push_back(cp);
      i += static_cast<size_t>(length);
    }
  }
  return out;
}

// Walks the whole JSON tree, so a text is found at any depth. The map key joins the file name and
// the text: one repeated within a file is kept once, while the same text in two files has two
// entries.
void CollectSceneTexts(const nlohmann::json& node, const std::string& where, std::map<std::string, std::string>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if ((key == "text" || key == "_textRu") && value.is_string())
        out.emplace(where + " " + value.get<std::string>(), value.get<std::string>());
      else
        CollectSceneTexts(value, where, out);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) CollectSceneTexts(value, where, out);
  }
}

// Checks both directions, since a missing key and a leftover one are different mistakes. English
// goes through the same loop, which also catches empty English texts.
TEST(GameTexts, EveryTableHasEveryKeyOfTheEnglishOneAndNoMore) {
  platform::ContentLibrary library(kContent);
  const LocaleTables tables(library);
  // Names the exact list, so adding a language fails here until the list is extended.
  ASSERT_EQ(tables.Languages(), (std::vector<std::string>{"English", "Russian"}));
  const auto& english = tables.Table("English");
  ASSERT_FALSE(english.empty());
  for (const std::string& language : tables.Languages()) {
    const auto& table = tables.Table(language);
    for (const auto& [key, text] : english) {
      EXPECT_TRUE(table.count(key)) << language << " lacks \"" << key << "\"";
      // at() throws on a missing key, so the text is looked at only when the key is there.
      if (table.count(key)) {
        EXPECT_FALSE(table.at(key).empty()) << language << " \"" << key << "\" is empty";
      }
    }
    for (const auto& [key, text] : table) EXPECT_TRUE(english.count(key)) << language << " has an extra key \"" << key << "\"";
  }
}

// Latin and Cyrillic letters; signs (×, •) and digits need no translation.
bool IsLetter(char32_t c) {
  if (c < 0x80) return std::isalpha(static_cast<int>(c)) != 0;
  // D7 and F7 are the multiplication and division signs, which sit in the middle of the Latin
  // letters' range.
  return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF);
}

// A text written in a scene with no key would stay English in Russian: each one that holds
// letters must name its translation (or carry its own Russian variant).
void CheckTextsAreTranslated(const nlohmann::json& node, const std::string& file, const std::string& path) {
  if (node.is_array()) {
    for (const auto& value : node) CheckTextsAreTranslated(value, file, path);
    return;
  }
  if (!node.is_object()) return;
  const std::string here = path + "/" + node.value("name", node.value("template", std::string("?")));
  if (node.contains("components")) {
    // Gathered over all components and judged after the loop, because the translating component
    // may stand before or after the text it belongs to.
    bool translated = false;
    std::string letters;
    for (const auto& c : node["components"]) {
      // Only whether `letters` is empty matters, so cutting a Cyrillic code point down to one char
      // does no harm.
      const std::string type = c.value("type", "");
      translated |= type == "LocalizedText" || type == "TextLocalization";
      if (type == "Text" && c.contains("fields") && c["fields"].contains("text"))
        for (char32_t ch : Letters(c["fields"]["text"].get<std::string>()))
          if (IsLetter(ch)) letters += static_cast<char>(ch);
    }
    EXPECT_TRUE(letters.empty() || translated) << file << " " << here << ": a text with no translation key";
  }
  if (node.contains("children")) CheckTextsAreTranslated(node["children"], file, here);
  // Top-level objects start a new path, while children extend their parent's; the path is there to
  // locate a failure.
  if (node.contains("objects")) CheckTextsAreTranslated(node["objects"], file, "");
}

TEST(GameTexts, EveryTextInTheScenesHasATranslation) {
  // Templates are checked like scenes, subfolders included. A file that is not valid JSON makes
  // parse throw, which fails the test.
  for (const char* folder : {"scenes", "templates"})
    for (const auto& entry : fs::recursive_directory_iterator(kContent / folder))
      if (entry.path().extension() == ".json")
        CheckTextsAreTranslated(nlohmann::json::parse(*platform::ReadTextFile(entry.path())),
                                entry.path().filename().string(), "");
}

TEST(GameTexts, TheFontsHaveEveryGlyph) {
  ASSERT_EQ(TTF_Init(), 0);
  platform::ContentLibrary library(kContent);
  const LocaleTables tables(library);
  std::map<std::string, std::string> texts;  // where and what -> text
  for (const std::string& language : tables.Languages())
    for (const auto& [key, text] : tables.Table(language)) texts.emplace(language + " " + key, text);
  for (const char* folder : {"scenes", "templates"})
    for (const auto& entry : fs::recursive_directory_iterator(kContent / folder))
      if (entry.path().extension() == ".json")
        CollectSceneTexts(nlohmann::json::parse(*platform::ReadTextFile(entry.path())),
                          entry.path().filename().string(), texts);
  // Without this, a wrong folder or empty tables would let the glyph check pass with nothing to
  // look at.
  ASSERT_GT(texts.size(), 10u);

  int fonts = 0;
  for (const auto& entry : fs::directory_iterator(kContent / "fonts")) {
    if (entry.path().extension() != ".ttf") continue;
    // The size is arbitrary: whether a font provides a glyph does not depend on it.
    TTF_Font* font = TTF_OpenFont(entry.path().c_str(), 24);
    ASSERT_NE(font, nullptr) << entry.path();
    ++fonts;
    // Kept per font, so a missing letter is reported once for each font that lacks it, with the
    // first text that needs it.
    std::set<char32_t> reported;
    for (const auto& [where, text] : texts)
      for (char32_t letter : Letters(text)) {
        // Control characters, the space and the no-break space have nothing to draw.
        if (letter <= 0x20 || letter == 0xA0 || reported.count(letter)) continue;
        if (!TTF_GlyphIsProvided32(font, letter)) {
          reported.insert(letter);
          ADD_FAILURE() << entry.path().filename() << " has no glyph U+" << std::hex << static_cast<unsigned>(letter)
                        << " (first in " << where << ")";
        }
      }
    TTF_CloseFont(font);
  }
  // Guards against a font that was lost or not found, and makes a third one a deliberate change
  // here.
  EXPECT_EQ(fonts, 2);
  TTF_Quit();
}

}  // namespace
