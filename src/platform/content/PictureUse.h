#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Which picture files each scene, template and data file names, itself or through the templates
// and data assets it refers to: what to decode before a scene starts. Documents are open while
// they are built; a picture or an already built document named meanwhile counts for every open
// one. (A template that refers back to one still being built sees only what that one named so
// far; the scene around both sees everything.)
class PictureUse {
 public:
  // Opens the document until the scope ends.
  class Scope {
   public:
    Scope(PictureUse& use, const std::string& document) : _use(use) { _use._open.push_back(document); }
    ~Scope() { _use._open.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    PictureUse& _use;
  };

  void NamedPicture(const std::string& path);
  void NamedDocument(const std::string& document);
  // The picture files in the order they were first named; empty for a document never built.
  const std::vector<std::string>& Of(const std::string& document) const;

 private:
  struct Pictures {
    std::vector<std::string> ordered;
    std::set<std::string> seen;
  };
  void Add(const std::string& path);

  std::map<std::string, Pictures> _of;
  std::vector<std::string> _open;
};

}  // namespace platform
