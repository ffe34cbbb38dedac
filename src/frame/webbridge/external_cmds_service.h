/// The bridge to the hosting web page: it calls the page's functions, and turns the page's calls into
/// answers.
#pragma once

#include "engine/scene/component.h"
#include "frame/webbridge/i_external_cmds_service.h"

namespace wenla {

class ExternalCmdsService final : public Component, public IExternalCmdsService {
public:
    CmdEvent& OnExternalCmdRecieved() override { return onExternalCmdRecieved_; }
    void Send(ExternalSendingCmdId cmdId) override;

    void GetAutentificationState(Callback<bool> result) override;
    void TryToLogin(Callback<bool> result) override;
    void GetRateAvailiableState(Callback<bool> result) override;
    void ShowRateNativeDialog() override { Send(ExternalSendingCmdId::ShowRateNative); }
    void GetCurrentLang(TextAnswer result) override;
    void GetCurrentDomain(TextAnswer domain) override;

    void Recieve(ExternalRecieveCmdId cmdId, const std::string& data = {}) const;
    /// A command's name or number.
    void Recieve(const std::string& cmdIdStr) const;

private:
    void OnWake() override;
    void OnPageMessage(const std::string& entryPoint, const std::string& data) const;
    /// These say whether the entry point was one of theirs.
    bool AnswerYesOrNo(std::string_view entryPoint, std::string_view data) const;
    bool RaiseNotice(std::string_view entryPoint, const std::string& data) const;

    CmdEvent onExternalCmdRecieved_;
    Callback<bool> getAutentificationStateCallback_;
    Callback<bool> tryToLoginCallback_;
    Callback<bool> getRateAvailiableStateCallback_;
    std::vector<TextAnswer> getCurrentLangCallbacks_;
    TextAnswer currentDomainGeted_;
};

} // namespace wenla
