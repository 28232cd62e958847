// Registers the loader tests' own types; compiled into the test binary with the tests.
#include <cstdlib>
#include <fstream>

#include "platform/content/ContentTestSupport.h"

namespace content_test {

void Palette::Describe(platform::TypeBuilder<Palette>& t) {
  t.Field("_colors", &Palette::_colors).Field("_prefab", &Palette::_prefab).Field("_next", &Palette::_next);
}

// The texts given to Field are the keys content files use under "fields". The members that record
// results, sum, greeted, aimedAt and countAtAwake, are not registered: only Probe's own methods
// write them.
void Probe::Describe(platform::TypeBuilder<Probe>& t) {
  t.Field("_count", &Probe::_count)
      .Field("_speed", &Probe::_speed)
      .Field("_flag", &Probe::_flag)
      .Field("_label", &Probe::_label)
      .Field("_mood", &Probe::_mood)
      .Field("_moodByNumber", &Probe::_moodByNumber)
      .Field("_offset", &Probe::_offset)
      .Field("_tint", &Probe::_tint)
      .Field("_hexTint", &Probe::_hexTint)
      .Field("_target", &Probe::_target)
      .Field("_peer", &Probe::_peer)
      .Field("_icon", &Probe::_icon)
      .Field("_cell", &Probe::_cell)
      .Field("_namedCell", &Probe::_namedCell)
      .Field("_sound", &Probe::_sound)
      .Field("_font", &Probe::_font)
      .Field("_palette", &Probe::_palette)
      .Field("_prefab", &Probe::_prefab)
      .Field("_onUse", &Probe::_onUse)
      .Field("_numbers", &Probe::_numbers)
      .Field("_targets", &Probe::_targets)
      .Field("_untouched", &Probe::_untouched);
  // The names an action list binds by; between them the four methods take an int, a string,
  // nothing and an object.
  t.Method("Add", &Probe::Add).Method("Greet", &Probe::Greet).Method("Clear", &Probe::Clear).Method("Aim", &Probe::Aim);
}

// The numbers must match the enumerators' values in the header.
MOODCUT_ENUM_NAMES(Mood, {{0, "Calm"}, {1, "Angry"}, {2, "Happy"}});
MOODCUT_COMPONENT(Probe);
MOODCUT_DATA_ASSET(Palette);

std::filesystem::path FixtureContent() { return std::filesystem::path(MOODCUT_TEST_FIXTURES) / "content"; }

ScratchContent::ScratchContent() {
  // mkdtemp writes the folder's real name over the six X's, so it needs a writable string that
  // ends in them.
  std::string pattern = (std::filesystem::temp_directory_path() / "moodcut-content-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  _base = pattern;
  _root = _base / "content";
  // The copy creates _root itself, since _base already exists by now.
  std::filesystem::copy(FixtureContent(), _root, std::filesystem::copy_options::recursive);
}

ScratchContent::~ScratchContent() {
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal; an exception leaving a
  // destructor would end the test run.
  std::filesystem::remove_all(_base, ignored);
}

// Replaces a file that is already there. The unnamed stream closes at the end of its statement, so
// the text is written out before Write returns.
void ScratchContent::Write(const std::string& relPath, const std::string& text) const {
  std::filesystem::create_directories((_root / relPath).parent_path());
  std::ofstream(_root / relPath, std::ios::binary) << text;
}

}  // namespace content_test
