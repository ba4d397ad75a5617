// The display window that faces the players: hall name, number, label and the sponsor line.
#pragma once
#include "BigshowLayout.h"
#include "framework/Form.h"
#include "framework/Menu.h"
#include "framework/Panel.h"
#include "framework/SecretPanel.h"

class TfrmBigshow : public TForm {
  public:
    explicit TfrmBigshow(TComponent* AOwner);
    ~TfrmBigshow() override;

    TPanel* pnTop;
    TPanel* pnSiffra;
    TSecretPanel* SecretPanel1;
    TPanel* pnBottom;
    TPopupMenu* PopupMenu1;
    TMenuItem* Switchaskrm1;

    void FormCreate(TObject* Sender);
    void Switchaskrm1Click(TObject* Sender);

    // Stretches the window and its bands once to the primary screen's size.
    void ScaleToScreen();
    void ScaleToScreenSize(int screenWidth, int screenHeight);
    void ScaleChildren(TWinControl* container, double rx, double ry);
    void WMDisplayChange() override {}

  protected:
    void BeforeShow() override;
    void AfterShow() override;

  private:
    template <class P> P* MakeBand(const BandLayout& band);
    bool FShownOnce = false;
};

extern TfrmBigshow* frmBigshow;
