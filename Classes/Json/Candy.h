#pragma once

#include "Json/DecorationPiece.h"

// A candy piece of the decorating screen.
class Candy : public DecorationPiece {
public:
    explicit Candy(const rapidjson::Value& element) : DecorationPiece(element, "Candy") {}
};
