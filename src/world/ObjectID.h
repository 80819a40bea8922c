/*
 * Defines two enumerations and their conversions to and from text. The object identities come from
 * one list, OBJECT_IDS, which hands each name and number to a macro given as its argument; here
 * that macro makes enum members, and in the implementation it makes the name table, so the two
 * cannot drift apart. The object states have no such list, and their names stand in a separate
 * array that must be kept in step by hand. Parsing reports unknown text through an empty optional,
 * naming reports an unknown value through an empty view.
 */
#pragma once
// Identities of the interactive objects (mostly spaced by tens): they key the
// descriptions, captions and combination lines. With the object states the
// use rules test.
#include <optional>
#include <string>
#include <string_view>

// To add an object, add one line; the enum and the name table both pick it up. X(Knife, 10) yields
// the member Knife = 10 and the text "Knife", so renaming an entry also changes the text that
// parses to it. Each line but the last needs its trailing backslash, or the list ends early.
// Numbers must stay unique: two names with one number would compile, but ObjectIDName would then
// return the first of them for both. Gaps are harmless, as between Book 180 and Candle 182,
// because nothing here uses the number as an index.
#define OBJECT_IDS(X)                                                                                    \
  X(None, 0)                                                                                             \
  X(Knife, 10)                                                                                           \
  X(BabyClothes, 30)                                                                                     \
  X(Bowl, 50)                                                                                            \
  X(Handcuffs, 60)                                                                                       \
  X(Keys, 70)                                                                                            \
  X(Mug, 80)                                                                                             \
  X(Newspaper, 90)                                                                                       \
  X(Phone, 100)                                                                                          \
  X(Watch, 120)                                                                                          \
  X(Present, 140)                                                                                        \
  X(Revolver, 150)                                                                                       \
  X(Pills, 160)                                                                                          \
  X(Spoon, 170)                                                                                          \
  X(Book, 180)                                                                                           \
  X(Candle, 182)                                                                                         \
  X(KeyBox, 183)                                                                                         \
  X(Bench, 190)                                                                                          \
  X(ArmChair, 200)                                                                                       \
  X(Couch, 210)                                                                                          \
  X(Bed, 220)                                                                                            \
  X(Chair, 230)                                                                                          \
  X(TrashBin, 240)                                                                                       \
  X(Drawer, 250)                                                                                         \
  X(MedicineCabinet, 260)                                                                                \
  X(Clothes, 270)                                                                                        \
  X(PhotoFrame, 280)                                                                                     \
  X(Fridge, 290)                                                                                         \
  X(VentilationGrid, 300)                                                                                \
  X(ToiletSeat, 301)                                                                                     \
  X(ToiletFlush, 302)                                                                                    \
  X(ToiletTank, 310)                                                                                     \
  X(Plant, 320)                                                                                          \
  X(Door, 360)                                                                                           \
  X(Clock, 400)                                                                                          \
  X(Window, 410)                                                                                         \
  X(Switch, 420)                                                                                         \
  X(Sink, 430)                                                                                           \
  X(Radio, 480)                                                                                          \
  X(Peephole, 490)                                                                                       \
  X(Painting, 500)                                                                                       \
  X(Flower, 501)                                                                                         \
  X(DropSurface, 510)                                                                                    \
  X(BoltLock, 520)                                                                                       \
  X(ChairOffice, 570)                                                                                    \
  X(WindowApartmentAlone, 590)                                                                           \
  X(Shower, 600)

// Leaves a comma after the last member, which an enum allows. The macro is undefined again after
// its one use, so it does not leak into files that include this header.
#define OBJECT_ID_MEMBER(name, value) name = value,
// The values are sparse, so an integer cast to this type may match no member; 20 is such a value,
// and ObjectIDName then returns an empty view.
enum class ObjectID { OBJECT_IDS(OBJECT_ID_MEMBER) };
#undef OBJECT_ID_MEMBER

// The state of an object that a use rule asks for.
enum class ObjectStates { None = 0, Empty = 1, Full = 2, ActorBody = 3, Locked = 4 };

// Member names, exact; nothing (and the reason) when the text names none.
std::optional<ObjectID> ParseObjectID(std::string_view text, std::string* failure = nullptr);
// Searches the table from the start and returns a view of a string literal, which stays valid for
// the whole run and need not be copied.
std::string_view ObjectIDName(ObjectID id);
// Case counts: "Full" gives the state with value 2, while "full" gives nothing. The failure text
// is written only when parsing fails and a string was passed, so a caller should test the optional
// and not the string.
std::optional<ObjectStates> ParseObjectStates(std::string_view text, std::string* failure = nullptr);
// Looks the value up as an index, so a value outside 0 to 4 gives an empty view.
std::string_view ObjectStatesName(ObjectStates state);
