#pragma once
// The program's list of classes that derive from a framework base, so the framework can find the
// one class a game supplies (its features object) without knowing its name. A game registers its
// class once, at namespace scope of a source file that the program links:
//
//   RUBBLEX_REGISTER_DERIVED_TYPE(framework::AppFeatures, RubblexAppFeatures);
//
// (Registration runs when that file's statics start; a file nothing else refers to can be left
// out of a static library's link, so put the line next to code the program uses.)
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace framework {

template <class Base>
struct DerivedType {
    std::string name;
    std::function<std::unique_ptr<Base>()> create;
};

template <class Base>
class DerivedTypeRegistry {
  public:
    static std::vector<DerivedType<Base>>& Types() {
        static std::vector<DerivedType<Base>> types;
        return types;
    }

    template <class Derived>
    static bool Register(std::string name) {
        static_assert(std::is_base_of_v<Base, Derived> && !std::is_same_v<Base, Derived>,
                      "register classes derived from the base, not the base itself");
        Types().push_back({std::move(name), [] { return std::make_unique<Derived>(); }});
        return true;
    }
};

}  // namespace framework

#define RUBBLEX_DERIVED_TYPE_JOIN2(a, b) a##b
#define RUBBLEX_DERIVED_TYPE_JOIN(a, b) RUBBLEX_DERIVED_TYPE_JOIN2(a, b)
#define RUBBLEX_REGISTER_DERIVED_TYPE(Base, Derived)                                              \
    [[maybe_unused]] static const bool RUBBLEX_DERIVED_TYPE_JOIN(rubblexDerivedType_, __LINE__) = \
        ::framework::DerivedTypeRegistry<Base>::template Register<Derived>(#Derived)
