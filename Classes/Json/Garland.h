#pragma once

#include "Json/PackingChoice.h"

// A garland of the packing steps; "Icon" lists its list picture and its four parts.
class Garland : public PackingChoice {
public:
    explicit Garland(const rapidjson::Value& element) : PackingChoice(element, "Garland") {}
};
