#pragma once
#include <string>
#include <string_view>

namespace rt {

// Every object class of the game is a kind with its name ("obj_TriLazer"). Kinds are
// interned once; families over ships intern ten names ("obj_Tri1" ... "obj_Cir5").
using KindId = int;

KindId kindNamed(std::string_view name);
const std::string& kindName(KindId id);

}  // namespace rt
