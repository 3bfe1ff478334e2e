#pragma once

/// How the game asks the C library's allocator to treat memory. Where the allocator is another, these
/// do nothing.
namespace quellory::Heap {

/// Pictures are large, and each screen lets go of its own. Left to itself, the allocator moves them
/// onto its heap once a few have come and gone, and the holes that each screen leaves there are never
/// given back. They keep pages of their own instead.
void keepPicturesOff();

/// A software renderer takes several megabytes for each frame and lets them go at its end. Were they
/// handed back, every frame would fault them in again, page by page, so the heap keeps them.
void keepWhatFramesLetGo();

/// Hands the system back the free pages within the heap. When a screen has gone, the next one carves
/// the heap otherwise, and without this each screen's holes would stay in memory beside the last one's.
/// It takes about a millisecond.
void giveBackFreePages();

} // namespace quellory::Heap
