#pragma once
// A loaded object template together with the path it was loaded from (no template when nothing
// lies there).
#include <string>

#include "platform/core/Template.h"

namespace game {

class TemplateInfo {
  public:
    TemplateInfo(std::string path, const platform::Template* t) : path(std::move(path)), templ(t) {}
    const std::string& GetPath() const { return path; }
    const platform::Template* GetTemplate() const { return templ; }

  private:
    std::string path;
    const platform::Template* templ;
};

}  // namespace game
