#pragma once

#include "Json/PackingChoice.h"

// A ribbon of the packing steps. Its pictures on the box come from the garland at the same
// position, so the ribbon and garland tables list their records in the same order with the same ids.
class Ribbon : public PackingChoice {
public:
    explicit Ribbon(const rapidjson::Value& element) : PackingChoice(element, "Ribbon") {}
};
