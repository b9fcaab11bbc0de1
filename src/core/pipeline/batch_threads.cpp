#include "core/pipeline/batch_threads.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace wattmark {

unsigned batchThreadCount(qsizetype itemCount)
{
    // One rule for every batch of files. Reading and estimating a file takes a few tenths of a
    // millisecond, and each thread first starts and makes an estimator of its own, which costs
    // about as much as a file: a batch under SmallestThreadedBatch files is done in a few
    // milliseconds on the calling thread, and threads would save too little to notice. Larger
    // batches take one thread per processor, at most MostBatchThreads.
    if (itemCount < SmallestThreadedBatch)
        return 1;
    return std::clamp(std::thread::hardware_concurrency(), 1u, MostBatchThreads);
}

void runOnBatchThreads(qsizetype itemCount, const std::function<void()> &work)
{
    const unsigned threads = batchThreadCount(itemCount);
    std::vector<std::thread> helpers;
    for (unsigned helper = 1; helper < threads; ++helper)
        helpers.emplace_back(work);
    work();
    for (std::thread &thread : helpers)
        thread.join();
}

} // namespace wattmark
