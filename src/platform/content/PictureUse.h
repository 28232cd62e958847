#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Which picture files each scene, template and data file names, itself or through the templates
// and data assets it refers to: what to decode before a scene starts. Documents are open while
// they are built; a picture or an already built document named meanwhile counts for every open
// one. Pictures named by objects that start inactive (a closed shop, a hidden panel) are kept
// apart: they are decoded when first drawn, so that what a player never opens takes no memory.
// (A template that refers back to one still being built sees only what that one named so far;
// the scene around both sees everything.)
class PictureUse {
 public:
  // Opens the document until the scope ends.
  class Scope {
   public:
    Scope(PictureUse& use, const std::string& document);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    PictureUse& _use;
  };
  // What is named while this lives belongs to an object that starts inactive.
  class Hidden {
   public:
    explicit Hidden(PictureUse& use);
    ~Hidden();
    Hidden(const Hidden&) = delete;
    Hidden& operator=(const Hidden&) = delete;

   private:
    PictureUse& _use;
    std::vector<bool> _was;
  };

  void NamedPicture(const std::string& path);
  void NamedDocument(const std::string& document);
  // The picture files shown from the start, in the order they were first named; empty for a
  // document never built.
  const std::vector<std::string>& AtStart(const std::string& document) const;

 private:
  struct Pictures {
    std::vector<std::string> atStart;
    std::set<std::string> seen, later;
  };
  struct Open {
    std::string document;
    bool hidden = false;
  };
  void Add(const std::string& path, bool hidden);

  std::map<std::string, Pictures> _of;
  std::vector<Open> _open;
};

}  // namespace platform
