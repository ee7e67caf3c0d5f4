/*
 * Offers the story's open answers on the choice screen and hands the reader's answer, the
 * question's id and the prices to the runner. The commands share their state through the runner:
 * CmdAddChoices reads the question id and paid answers from it, so the commands that set these
 * have to run first to affect the prices.
 */
#include "ink/commands/ChoiceCommands.h"

#include <algorithm>

namespace Quorvane::Talewind {

void CmdAddChoices::Setup(BookController::IContract& bookController, di::Lazy<ChoicesFactory::IChoices> choices,
                          BookProfileData& bookProfile) {
    _bookController = &bookController;
    _choices = choices;
    _bookProfile = &bookProfile;
}

void CmdAddChoices::Run() {
    const auto& parameters = Parameters();
    if (!StillOpen()) { // made for a choice point the story has moved past: no answer to wait for
        Complete();
        return;
    }
    // A last text without a path is dropped: five parameters give pairs at 0 and 2, thus answers 0
    // and 1.
    for (size_t pair = 0; pair + 1 < parameters.size(); pair += 2) {
        int32_t idx = static_cast<int32_t>(pair / 2);
        const std::string& path = parameters[pair + 1];
        _choices->AddChoice(parameters[pair], idx, PriceOf(idx, path));
    }
    Complete();
}

// Checks all paths before the first AddChoice, so the choices are offered together or not at all.
bool CmdAddChoices::StillOpen() const {
    const std::vector<std::string> open = _bookController->OpenChoicePaths();
    if (open.empty()) return false;
    const auto& parameters = Parameters();
    for (size_t pair = 1; pair < parameters.size(); pair += 2) {
        const std::string& path = parameters[pair];
        if (!path.empty() && std::find(open.begin(), open.end(), path) == open.end()) return false;
    }
    return true;
}

int32_t CmdAddChoices::PriceOf(int32_t idx, const std::string& path) const {
    const auto& paid = _bookController->PaidResponces();
    // Paid answers count from 1 and `idx` from 0, so answer 0 takes the price stored under 1. If a
    // number is stored twice, the first entry found wins.
    auto entry = std::find_if(paid.begin(), paid.end(), [idx](const auto& p) { return p.first == idx + 1; });
    if (entry == paid.end() || ChosenBefore(idx, path)) return 0;
    return entry->second;
}

// Two records count: the ink path among the chapter's chosen answers, whatever the question, or
// the answer's index, from 0, under the current question id.
bool CmdAddChoices::ChosenBefore(int32_t idx, const std::string& path) const {
    const int32_t chapter = _bookProfile->chapter;
    if (auto chosen = _bookProfile->chosenResponces.find(chapter); chosen != _bookProfile->chosenResponces.end()) {
        if (std::find(chosen->second.begin(), chosen->second.end(), path) != chosen->second.end()) return true;
    }
    auto questions = _bookProfile->questions.find(chapter);
    if (questions == _bookProfile->questions.end()) return false;
    const std::string& questionId = _bookController->QuestionID();
    return std::any_of(questions->second.begin(), questions->second.end(), [&](const Question& q) {
        return q.questionId == questionId &&
               std::find(q.answerIndexes.begin(), q.answerIndexes.end(), idx) != q.answerIndexes.end();
    });
}

void CmdChooseAnswer::Run() {
    int32_t idx = 0;
    if (!ReadInt(0, idx)) return;
    _bookController->Choose(idx);
    Complete();
}

void CmdContinueBook::Run() {
    _bookController->Continue();
    Complete();
}

void CmdSetQuestionId::Run() {
    std::string questionId;
    if (!ReadText(0, questionId)) return;
    _bookController->SetQuestionID(questionId);
    Complete();
}

void CmdPaidResponce::Run() {
    int32_t idx = 0;
    int32_t price = 0;
    // The second read is skipped when the first fails, so a bad parameter logs and completes once;
    // the reader has already called Complete.
    if (!ReadInt(0, idx) || !ReadInt(1, price)) return;
    _bookController->AddPaidResponce(idx, price);
    Complete();
}

} // namespace Quorvane::Talewind
