#pragma once

#include "Json/PackingChoice.h"

// A box of the packing steps; "Icon" lists its list picture and the textures of its six parts.
class PackBox : public PackingChoice {
public:
    explicit PackBox(const rapidjson::Value& element) : PackingChoice(element, "PackBox") {}
};
