// The base of the static props: objects that only stand in the picture (category 0), drawn
// still with the frame they hold. Its Process and Move do nothing.
#pragma once

#include "objects/TypeRows.h"
#include "stage/object/CKZCharacter.h"

class CPropCharacter : public CKZCharacter {
public:
    explicit CPropCharacter(const TypeRow& row) { TakeRow(*this, row); }

    void Process(CKZObject*, CKZObject*, CKZStage*, int) override {}
};

// A prop with nothing of its own: its row is all there is.
template <int Id>
class CStaticProp : public CPropCharacter {
public:
    CStaticProp() : CPropCharacter(kRow<Id>) {}
};
