#pragma once

// Orders what one thread wrote before it handed work or a result to another
// thread through Qt (the thread pool's queue, a queued call, a future's end)
// before what the other thread reads once it took them over. Qt's hand-offs
// order them already, but through futexes inside a library that
// ThreadSanitizer does not watch; this is a mutex it does see, so that it
// knows the order too. Call HandOver just before handing over and TakeOver
// just after taking over, on both sides of each hand-off.
void HandOver();
void TakeOver();
