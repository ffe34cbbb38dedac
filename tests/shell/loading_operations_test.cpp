/*
 * Checks how FullGameDownloadOperation derives its progress from other operations, and that it and
 * LoadingSceneOperation answer the calls they do not support with std::logic_error.
 */
#include "shell/content/loading_operation.h"
#include "shell/shell_test.h"

#include <stdexcept>

namespace wenla {

using AddressableLoading::FullGameDownloadOperation;
using AddressableLoading::LoadingOperation;
using AddressableLoading::LoadingSceneOperation;

namespace {

// Reports the progress it was given and ignores StartOperation, so neither callback is ever
// called.
class Fixed final : public LoadingOperation {
public:
    explicit Fixed(float progress) : progress_(progress) {}

    float GetProgress() const override { return progress_; }
    void StartOperation(Callback<>, Callback<>) override {}
    void Release() override {}
    std::vector<std::string> GetKeys() const override { return {}; }

private:
    float progress_;
};

using LoadingOperationsTest = ShellTest;

TEST_F(LoadingOperationsTest, TheWholeGamesDownloadIsTheMeanOfItsPartsAndTheWardrobesAndDoesNothingElse) {
    const Hold<Fixed> wardrobe = Make<Fixed>(0.9f);
    const Hold<Fixed> spa = Make<Fixed>(0.2f);
    const Hold<Fixed> dentist = Make<Fixed>(0.4f);
    const Hold<FullGameDownloadOperation> whole = Make<FullGameDownloadOperation>();
    whole->DressUpLoading = wardrobe.Get();
    whole->orderedOperations = {spa.Get(), dentist.Get()};
    // (0.9 + 0.2 + 0.4) / 3 = 0.5: the wardrobe weighs as much as each single part. Averaging it
    // against the mean of the parts would give 0.6.
    EXPECT_FLOAT_EQ(whole->GetProgress(), 0.5f);

    // Unlike the calls after it, Init must return without throwing.
    whole->Init();
    EXPECT_THROW(whole->StartOperation(), std::logic_error);
    EXPECT_THROW(whole->Retry(), std::logic_error);
    EXPECT_THROW(whole->Release(), std::logic_error);
    EXPECT_THROW(whole->GetKeys(), std::logic_error);

    const Hold<LoadingSceneOperation> scene = Make<LoadingSceneOperation>();
    EXPECT_THROW(scene->GetProgress(), std::logic_error);
    EXPECT_THROW(scene->StartOperation(), std::logic_error);
    EXPECT_THROW(scene->Release(), std::logic_error);
    EXPECT_THROW(scene->GetKeys(), std::logic_error);
}

} // namespace

} // namespace wenla
