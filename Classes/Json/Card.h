#pragma once

#include "Json/DecorationPiece.h"

// A greeting card (loaded with the catalogue; no screen shows it).
class Card : public DecorationPiece {
public:
    explicit Card(const rapidjson::Value& element) : DecorationPiece(element, "Card") {}
};
