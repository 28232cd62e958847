/*
 * Files each named picture under every open document, either as shown from the start or as needed
 * later. Open documents form a stack that the scopes push and pop, so scopes must end in the
 * reverse order of their opening; naming a finished document replays its two lists into the open
 * ones.
 */
#include "platform/content/PictureUse.h"

namespace platform {

PictureUse::Scope::Scope(PictureUse& use, const std::string& document) : _use(use) {
  _use._open.push_back({document, false});
}

PictureUse::Scope::~Scope() { _use._open.pop_back(); }

PictureUse::Hidden::Hidden(PictureUse& use) : _use(use) {
  for (Open& open : _use._open) {
    _was.push_back(open.hidden);
    open.hidden = true;
  }
}

PictureUse::Hidden::~Hidden() {
  for (size_t i = 0; i < _was.size() && i < _use._open.size(); ++i) _use._open[i].hidden = _was[i];
}

void PictureUse::Add(const std::string& path, bool hidden) {
  for (const Open& open : _open) {
    Pictures& pictures = _of[open.document];
    if (hidden || open.hidden) {
      // A picture once shown from the start stays so, while one first named as hidden moves over
      // when a visible object names it.
      if (!pictures.seen.count(path)) pictures.later.insert(path);
    } else if (pictures.seen.insert(path).second) {
      pictures.atStart.push_back(path);
      pictures.later.erase(path);
    }
  }
}

void PictureUse::NamedPicture(const std::string& path) { Add(path, false); }

void PictureUse::NamedDocument(const std::string& document) {
  auto it = _of.find(document);
  if (it == _of.end()) return;
  // Copies: Add may grow these very lists.
  const std::vector<std::string> atStart = it->second.atStart;
  const std::set<std::string> later = it->second.later;
  for (const std::string& path : atStart) Add(path, false);
  for (const std::string& path : later) Add(path, true);
}

const std::vector<std::string>& PictureUse::AtStart(const std::string& document) const {
  static const std::vector<std::string> none;
  auto it = _of.find(document);
  return it == _of.end() ? none : it->second.atStart;
}

}  // namespace platform
