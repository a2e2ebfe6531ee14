#pragma once

#include "Json/DecorationPiece.h"

// A face piece of the decorating screen.
class Face : public DecorationPiece {
public:
    explicit Face(const rapidjson::Value& element) : DecorationPiece(element, "Face") {}
};
