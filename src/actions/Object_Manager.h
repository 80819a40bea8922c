#pragma once
// The object content on the content-manager object: the single-line table and
// the combination table, filled by the content build and read at run time.
#include "content_import/ObjectCombinations.h"
#include "engine/objects/Component.h"
#include "narrative/DialogLine.h"

class Object_Manager : public engine::Component {
 public:
  // Every single line, sorted by voice key.
  DialogLineList availableTextLines;
  // One record per held-object column of the table, in column order.
  ObjectIDCombinationsList availableObjectCombinations;
};
