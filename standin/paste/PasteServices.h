#pragma once

namespace standin {

// The attributes that give a feature its prototypes. Nothing here is made from one, so only tests set them.
inline constexpr const char* kPrototypeAttribute = "Prototype";
inline constexpr const char* kFirstPrototypeAttribute = "FirstPrototype";

}  // namespace standin
