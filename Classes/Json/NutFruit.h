#pragma once

#include "Json/DecorationPiece.h"

// A nut or fruit piece of the decorating screen.
class NutFruit : public DecorationPiece {
public:
    explicit NutFruit(const rapidjson::Value& element) : DecorationPiece(element, "NutFruit") {}
};
