// CQuorvenCalConverterWnd: the converter page of the unit, currency and constants modes.
//
// In the unit and currency modes it shows a "from" and a "to" value field; the active one is a
// small immediate-execution calculator whose every key is converted at once into the other field.
// In the two constants modes it shows a constant group (and a sub-group), a constant and its
// value, which can be sent to the main display. Six hot spots along the edges open the popup
// lists (which the frame owns and answers), the tools panel, the currency table editor and the
// rate update. The page remembers its fields in "Converter.dat" in the program folder.
//
// The page object lives with the frame; its window exists while the frame shows one of its modes.
// The page reaches the frame only through an IConverterHost (converter_host.h).
#pragma once

#include <functional>
#include <vector>

#include "common/quorven_cal_edit.h"
#include "engine/key_evaluator.h"
#include "pages/finance/converter_host.h"
#include "pages/finance/unit_convert.h"
#include "platform/mfc/afxwin.h"

constexpr BYTE CONVERTER_MODE_UNITS = 0;
constexpr BYTE CONVERTER_MODE_CURRENCY = 1;
constexpr BYTE CONVERTER_MODE_CONSTANTS = 2;
constexpr BYTE CONVERTER_MODE_SUBGROUPS = 3;

// Indices of m_rcHotSpots.
constexpr int HOTSPOT_TOOLS = 0;
constexpr int HOTSPOT_RATES = 1;
constexpr int HOTSPOT_SELECT = 2;
constexpr int HOTSPOT_SUBGROUP = 3;
constexpr int HOTSPOT_FROM = 4;
constexpr int HOTSPOT_TO = 5;
constexpr int CONVERTER_HOTSPOT_COUNT = 6;

// The page's popup lists (ids the frame's WM_LIST_SELECT handling knows).
constexpr UINT CONVERTER_LIST_CATEGORIES = 1003;
constexpr UINT CONVERTER_LIST_FROM = 1004;
constexpr UINT CONVERTER_LIST_TO = 1005;
constexpr UINT CONVERTER_LIST_GROUPS = 1006;
constexpr UINT CONVERTER_LIST_SUBGROUPS = 1007;
constexpr UINT CONVERTER_LIST_CONSTANTS = 1008;

// One row of a popup list: its text and its value (a key, a symbol or a constant's value).
struct CONVERTER_LIST_ROW {
  CString text;
  CString value;
};

// Control ids of the value fields.
constexpr UINT IDC_CONVERTER_CATEGORY = 2001;
constexpr UINT IDC_CONVERTER_GROUP = 2002;
constexpr UINT IDC_CONVERTER_STATUS = 2003;
constexpr UINT IDC_CONVERTER_UNIT_FROM = 2004;
constexpr UINT IDC_CONVERTER_CURRENCY_FROM = 2005;
constexpr UINT IDC_CONVERTER_UNIT_TO = 2006;
constexpr UINT IDC_CONVERTER_CURRENCY_TO = 2007;
constexpr UINT IDC_CONVERTER_CONSTANT = 2008;
constexpr UINT IDC_CONVERTER_SUBGROUP = 2009;
constexpr UINT IDC_CONVERTER_SUBGROUP_CONSTANT = 2010;
constexpr UINT IDC_CONVERTER_VALUE = 2011;

// Lets "Updating ..." be painted before the blocking rate download starts.
constexpr UINT_PTR TIMER_CONVERTER_DEFERRED_START = 1000;
constexpr UINT CONVERTER_DEFERRED_START_MS = 500;

// The page's state file in the program folder.
constexpr const wchar_t* CONVERTER_STATE_FILE = L"Converter.dat";

class CQuorvenCalConverterWnd : public CWnd {
 public:
  CQuorvenCalConverterWnd();
  ~CQuorvenCalConverterWnd() override;

  // ---- Called by the frame ----
  // Switches to a CONVERTER_MODE_*: shows the mode's fields, loads its table, applies the
  // first-use defaults, repaints.
  void SetMode(BYTE mode);
  int GetMode() const { return m_nMode; }
  // Places the hot spots and fields for the screen shape (after the frame moved the page).
  void RecalcLayout();
  // result = x * k + c for fromName -> toName in the loaded table; FALSE with the table's error text.
  BOOL ConvertUnit(const CString& fromName, double x, const CString& toName, double* result, CString* error);

  // ---- The calculator of the active field ----
  // One key token for the active field (unit and currency modes only).
  void ProcessKey(const CString& token);
  // The active field's text of x (no marks).
  void FormatNumber(CString& text, const double& x);
  // The pad's memory recall: the display's current memory register into the active amount.
  void RecallMemory();
  // Empties the calculation of the active field (the operation a repeated "=" would do stays).
  void ResetCalculator() { m_Calculator.Reset(); }
  // Sends the chosen constant's value to the main display (the "to" hot spot of the constants modes).
  void SendConstantToDisplay();

  // ---- A chosen row of the unit and currency lists (the frame hands it on) ----
  // A unit category: its first two units become the "from" and "to" units, both numbers empty
  // and the calculator cleared, so the next digit starts a new number.
  void ChooseCategory(BYTE row, const CString& category);
  // A unit or currency for the "from" or the "to" side: the active field keeps what the user
  // typed, and the other field shows it converted.
  void ChooseUnit(BOOL from, BYTE row, const CString& name, const CString& symbol);
  // The currency table's rates may have changed under the page (the table editor writes them in
  // place): the other field shows the active field's number converted again at the rates now in force.
  void ConvertAtCurrentRates();

  // ---- A chosen row of the constant lists (the frame hands it on) ----
  // A constant group: the page goes to the constants mode of its kind (with sub-groups or not) and
  // shows the group's first constant - of its first sub-group when it has sub-groups - by name and
  // value, as a category of the unit converter opens with its first units.
  void ChooseConstantGroup(BYTE row, const CString& group, BOOL hasSubGroups);
  // A sub-group of the group shown: its first constant is shown.
  void ChooseConstantSubGroup(BYTE row, const CString& subGroup);
  // A constant of the group or sub-group shown: its name, and its value with the convention's marks.
  void ChooseConstant(BYTE row, const CString& name, const CString& value);

  // ---- Hot spots, lists, keys (also reached through messages) ----
  // The hot spot that has the keypad focus in the current mode, or -1.
  int GetFocusedHotSpot() const;
  // The index of the first hot spot that contains the point, or -1.
  int HotSpotFromPoint(CPoint point) const;
  // The rows of a popup list in the current mode (empty when its source yields none).
  void GetListRows(UINT listId, std::vector<CONVERTER_LIST_ROW>& rows);
  // Opens the popup list of that id for the current mode; FALSE when it has no rows.
  BOOL OpenList(UINT listId);
  LRESULT OnToolKey(WPARAM wParam, LPARAM lParam);
  LRESULT OnEditBoxClicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnSkinChanged(WPARAM wParam, LPARAM lParam);

  // ---- State file ----
  void SaveState(const wchar_t* path);
  void LoadState(const wchar_t* path);
  // The program folder followed by "Converter.dat".
  static CString StatePath();

  // ---- Rates ----
  // Shows "Updating ..." and starts the deferred download.
  void StartRateUpdate();
  void UpdateCurrencyRates();

  // Test seams: the frame stand-in (null: the application's frame) and the download run by the
  // rate update (default: one CDownload::DownloadCurrency).
  void SetHost(IConverterHost* host) { m_pHost = host; }
  IConverterHost* GetHost() const;
  std::function<void()> m_fnDownloadRates;

  // ---- Fields and state the frame reads and writes ----
  BOOL m_bEnterDown = FALSE;
  CQuorvenCalEdit m_editStatus;
  CQuorvenCalEdit m_editCurrencyFrom;
  CQuorvenCalEdit m_editCurrencyTo;
  CQuorvenCalEdit m_editCategory;
  CQuorvenCalEdit m_editUnitFrom;
  CQuorvenCalEdit m_editUnitTo;
  CQuorvenCalEdit m_editGroup;
  CQuorvenCalEdit m_editConstant;
  CQuorvenCalEdit m_editSubGroup;
  CQuorvenCalEdit m_editSubGroupConstant;
  CQuorvenCalEdit m_editValue;
  CString m_strUnitFrom;
  CString m_strUnitTo;
  CString m_strCurrencyFrom;
  CString m_strCurrencyTo;
  BYTE m_nCurrencyFromRow = 0;
  BYTE m_nCurrencyToRow = 1;
  BYTE m_nUnitFromRow = 0;
  BYTE m_nUnitToRow = 0;
  BYTE m_nCategoryRow = 0;
  BYTE m_nGroupRow = 0;
  BYTE m_nSubGroupRow = 0;
  BYTE m_nConstantRow = 0;
  BYTE m_nConstantsMode = CONVERTER_MODE_CONSTANTS;
  CString m_strConstPath;
  CString m_strCurrencyPath;
  CString m_strUnitsPath;
  CRect m_rcHotSpots[CONVERTER_HOTSPOT_COUNT];
  CRect* m_pPressedHotSpot = nullptr;
  BOOL m_bPressed = FALSE;
  BOOL m_bReleasePending = FALSE;
  BYTE m_nMode = CONVERTER_MODE_UNITS;
  BYTE m_bUnitToActive = 0;
  BYTE m_bCurrencyToActive = 0;
  CUnitConvert m_UnitConvert;
  // The calculator of the active field.
  CKeyEvaluator m_Calculator;

 protected:
  DECLARE_MESSAGE_MAP()

  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;

 private:
  // Creates the eleven value fields (placed by RecalcLayout).
  BOOL CreateEdits();
  // Paints the shown hot spots' faces from the button image, and the currency mode's two icons.
  void DrawHotSpots(HDC dc, HBITMAP bitmap);
  void DrawIcons(HDC dc, HBITMAP bitmap, COLORREF keyColor);
  // Copies each shown hot spot's face from the context holding the button image.
  void DrawHotSpotFaces(HDC dc, HDC source);
  // What the release of a hot spot does in the current mode.
  void ActOnHotSpot(int index);
  // Closes the frame's popup list when one is open; TRUE when it did.
  BOOL ClosePopupListIfOpen();
  // The value pair of the unit or currency mode.
  CQuorvenCalEdit& ActiveField();
  CQuorvenCalEdit& OtherField();
  // One side of that pair: its field, the name given to the conversion, its list row.
  struct PairSide {
    CQuorvenCalEdit& field;
    CString& name;
    BYTE& row;
  };
  PairSide Side(bool from);
  bool ToActive() const;
  // Lets `change` work on the texts and names of the pair (unit and currency modes only) and
  // shows the texts it leaves; the labels stay.
  template <typename Change>
  void ChangePair(Change change);
  // The other field shows the active field's number converted (empty for an empty number).
  void ConvertActiveIntoOther();
  // A side whose remembered unit the loaded table lacks takes a listed one, and the other field
  // follows the active one; never an error text over the user's number.
  void RepairRestoredPair();
  void ApplyUnitsDefault();
  void ApplyCurrencyDefault();
  // The first group of "const.dat" with its first constant; the constants mode of its kind, or
  // `mode` when the file has no group.
  BYTE ApplyConstantsDefault(BYTE mode);
  // A group (or sub-group) shown without a constant - just chosen, or so remembered - shows its
  // first sub-group and constant.
  void ShowFirstConstantIfNone();
  // The box the constant's name goes to in the current constants mode.
  CQuorvenCalEdit& ConstantNameBox();
  // A field's top text.
  static CString LabelOf(const CQuorvenCalEdit& field);
  void ShowStatusLine();
  // Places the group field, whose place in the landscape sub-group mode differs.
  void PlaceGroupField();
  // Empties every field but the status line, the names, the rows; constants mode 2.
  void ResetState();

  IConverterHost* m_pHost = nullptr;
  // A window of this object read the state file: only then may the destructor write it.
  BOOL m_bStateLoaded = FALSE;
};
