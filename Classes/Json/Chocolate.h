#pragma once

#include "Json/DecorationPiece.h"

// A chocolate piece of the decorating screen.
class Chocolate : public DecorationPiece {
public:
    explicit Chocolate(const rapidjson::Value& element) : DecorationPiece(element, "Chocolate") {}
};
