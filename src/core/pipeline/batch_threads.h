#pragma once
// A batch of project files estimated on several threads at once (the site overview,
// `wattmark-cli estimate` over many files): how many threads a batch is worth, and running them.
// Each thread takes the next file from a source the threads share, so the caller keeps the
// results in the order of the files whichever thread estimated which.

#include <QtGlobal>

#include <functional>

namespace wattmark {

// The threads worth using for a batch of `itemCount` files, the calling thread among them: one
// for a small batch, else one per processor, at most MostBatchThreads.
unsigned batchThreadCount(qsizetype itemCount);

inline constexpr unsigned MostBatchThreads = 8;
inline constexpr qsizetype SmallestThreadedBatch = 32;

// Calls `work` on batchThreadCount(itemCount) threads at once, the calling thread one of them,
// and returns when every call has returned. Each call takes items until none is left.
void runOnBatchThreads(qsizetype itemCount, const std::function<void()> &work);

} // namespace wattmark
