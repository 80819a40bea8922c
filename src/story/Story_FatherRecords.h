#pragma once
// The names the father's story graph and the game's code use for its records,
// in declaration order; the fields and the binding table are expanded from
// these lists.

// Facts owned by the script, in declaration order.
#define STORY_FATHER_FACTS(X) \
  X(tomasUsedBookQuote) \
  X(tomasWantsToBeWithHer)

// Properties of the graph, bound to the content's records.
#define STORY_FATHER_PROPERTIES(X) \
  X(shotByTomas) \
  X(startFatherStory) \
  X(startInterrogateTomasOfficeStory) \
  X(tomasStartedReplyToFather) \
  X(startBackToRealityStory)

// The stories of the graph, by title.
#define STORY_FATHER_STORIES(X) \
  X(IdleStory) \
  X(InterrogateTomasOfficeStory) \
  X(KilledByTomasStory) \
  X(WaitForTomasReplyStory) \
  X(WaitForBookQuoteReplyStory) \
  X(UseRevolverStory) \
  X(TomasReplyToFatherStory) \
  X(ShortWaitForTomasReplyStory) \
  X(BackToRealityStory)

// The task bodies of the graph, bound by name.
#define STORY_FATHER_TASKS(X) \
  X(DoIdleTask) \
  X(DoInterrogateTomasOffice) \
  X(DoWaitForTomasReply) \
  X(DoWaitForBookQuoteReply) \
  X(DoShortWaitForTomasReply) \
  X(DoTomasReplyToFather) \
  X(DoUseRevolver) \
  X(DoKilledByTomas) \
  X(DoBackToReality)
