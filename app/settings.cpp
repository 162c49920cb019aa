/*
 * Loads the saved settings from an INI file into one SettingValues and writes them back. Read
 * first checks the raw bytes, then opens the QSettings store and fills a fresh set of defaults
 * group by group through GroupReader, which counts wrong entries in one shared counter that ends
 * up as a single problem text. Save and RestoreDefaults use that same store and leave the file
 * alone when Read left the store unset or marked the file as not writable. The key names are
 * repeated in the reading and the writing code and must match.
 */
#include "app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cmath>

#include "catalogue/functions.h"
#include "engine/methods.h"

namespace veldar {
namespace {

// The groups and keys of the file.
namespace key {
// These names are the format on disk: after renaming one, values saved under the old name are no
// longer found and the defaults return without a message.
constexpr auto kOptions = "Pilihan";
constexpr auto kRun = "RunTerakhir";
constexpr auto kView = "Tampilan";
constexpr auto kMain = "JendelaUtama";
constexpr auto kRunWindows = "JendelaRun";
constexpr auto kHelp = "Materi";
constexpr auto kKept = "FungsiSendiri";
}  // namespace key

// An INI file as Qt writes it: UTF-8 text of sections, key = value lines, comments and blank
// lines. Anything else (another file's bytes, a line cut in two) is no settings file.
bool LooksLikeIni(const QByteArray& bytes) {
  // Decoding comes first, so invalid UTF-8 fails the file whatever its lines hold. An empty file
  // is one blank line and passes.
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  if (utf8.hasError()) return false;
  for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
    for (QChar c : line) {
      // The carriage return is let through because splitting at the newline leaves it at the end
      // of each CRLF line.
      if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\r')) return false;
    }
    const QStringView t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) continue;
    // A line that opens with '[' has to close with ']', and the others need a '='. So "Zoom" alone
    // fails the whole file, while "Zoom=" passes here and is left to the readers.
    if (t.startsWith(QLatin1Char('[')) ? !t.endsWith(QLatin1Char(']')) : !t.contains(QLatin1Char('=')))
      return false;
  }
  return true;
}

// Reads values of one group; the first value that is missing keeps its default, one that is
// there but wrong keeps it too and is counted.
class GroupReader {
 public:
  // The group stays open for the reader's lifetime and the destructor closes it. Two readers on
  // one store must not overlap: the second would look for its group inside the first.
  GroupReader(QSettings& store, const char* group, int& wrong) : store_(store), wrong_(wrong) {
    store_.beginGroup(QLatin1String(group));
  }
  ~GroupReader() { store_.endGroup(); }

  bool Has(const char* name) const { return store_.contains(QLatin1String(name)); }

  // Writes the target only for a whole number in lo..hi: Kecepatan=11 against 1..10 leaves it
  // alone and adds one to the count. False means either missing or wrong, so a caller that must
  // tell them apart compares the counter. The bounds have to fit Int, since the cast checks
  // nothing.
  template <typename Int>
  bool Integer(const char* name, Int& target, int lo, int hi) {
    if (!Has(name)) return false;
    bool ok = false;
    const int v = store_.value(QLatin1String(name)).toString().trimmed().toInt(&ok);
    if (!ok || v < lo || v > hi) return Wrong();
    target = static_cast<Int>(v);
    return true;
  }

  bool Real(const char* name, double& target) {
    if (!Has(name)) return false;
    bool ok = false;
    const double v = store_.value(QLatin1String(name)).toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return Wrong();
    target = v;
    return true;
  }

  bool Boolean(const char* name, bool& target) {
    if (!Has(name)) return false;
    const QString v = store_.value(QLatin1String(name)).toString().trimmed().toLower();
    if (v != QLatin1String("true") && v != QLatin1String("false")) return Wrong();
    target = v == QLatin1String("true");
    return true;
  }

  // A language by its code, "id" or "en".
  bool LanguageCode(const char* name, std::optional<Language>& target) {
    if (!Has(name)) return false;
    const QString v = store_.value(QLatin1String(name)).toString().trimmed().toLower();
    if (v == QLatin1String("id")) {
      target = Language::Indonesian;
    } else if (v == QLatin1String("en")) {
      target = Language::English;
    } else {
      return Wrong();
    }
    return true;
  }

  bool Bytes(const char* name, QByteArray& target) {
    if (!Has(name)) return false;
    const QVariant v = store_.value(QLatin1String(name));
    // QSettings gives a byte array only for text in its @ByteArray(...) form; plain text in the
    // file arrives as a string and is refused.
    if (v.userType() != QMetaType::QByteArray) return Wrong();
    target = v.toByteArray();
    return true;
  }

  // A size written as 600x400, each side 1..10000.
  bool Size(const char* name, std::optional<QSize>& target) {
    if (!Has(name)) return false;
    const QStringList sides = store_.value(QLatin1String(name)).toString().split(QLatin1Char('x'));
    bool okW = false, okH = false;
    // Without exactly two parts both flags stay false, so "600" and "600x400x2" are wrong, as is
    // "600x", whose second side is empty.
    const int w = sides.size() == 2 ? sides[0].trimmed().toInt(&okW) : 0;
    const int h = sides.size() == 2 ? sides[1].trimmed().toInt(&okH) : 0;
    if (!okW || !okH || w < 1 || h < 1 || w > 10000 || h > 10000) return Wrong();
    target = QSize(w, h);
    return true;
  }

  // Returns false so that a reader can count the value and fail in one statement.
  bool Wrong() {
    ++wrong_;
    return false;
  }

 private:
  QSettings& store_;
  int& wrong_;
};

QString SizeText(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }
// 17 significant digits bring a finite double back from its text unchanged.
QString RealText(double v) { return QString::number(v, 'g', 17); }

void ReadOptions(QSettings& store, OptionValues& o, int& wrong) {
  GroupReader g(store, key::kOptions, wrong);
  // The values are read into a copy, while o keeps the earlier ones for the fallback on the
  // decimals below.
  OptionValues read = o;
  g.Integer("LebarAngka", read.numberWidth, 5, 15);
  g.Integer("JumlahDesimal", read.numberDecimals, 1, 10);
  g.Integer("Kecepatan", read.speed, 1, 10);
  double step = read.samplingStep;
  // Real knows no bounds, so the range is checked here: 0.0001 passes and 1 does not.
  if (g.Real("LangkahSelang", step)) {
    if (step >= 0.0001 && step < 1)
      read.samplingStep = step;
    else
      g.Wrong();
  }
  g.Integer("SkalaX", read.scaleX, 1, 255);
  g.Integer("SkalaY", read.scaleY, 1, 255);
  g.Integer("PusatX", read.centerX, -1000, 1000);
  g.Integer("PusatY", read.centerY, -1000, 1000);
  // The options dialog keeps the decimals below a width of up to 10.
  if (read.numberWidth <= 10 && read.numberDecimals >= read.numberWidth) {
    g.Wrong();
    // Width 5 with 8 decimals read and 5 as the earlier value gives min(5, 4) = 4. Widths above 10
    // need no check, since the decimals end at 10.
    read.numberDecimals = std::min(o.numberDecimals, static_cast<std::uint8_t>(read.numberWidth - 1));
  }
  o = read;
}

void WriteOptions(QSettings& store, const OptionValues& o) {
  store.beginGroup(QLatin1String(key::kOptions));
  store.setValue(QStringLiteral("LebarAngka"), int(o.numberWidth));
  store.setValue(QStringLiteral("JumlahDesimal"), int(o.numberDecimals));
  store.setValue(QStringLiteral("Kecepatan"), int(o.speed));
  store.setValue(QStringLiteral("LangkahSelang"), RealText(o.samplingStep));
  store.setValue(QStringLiteral("SkalaX"), int(o.scaleX));
  store.setValue(QStringLiteral("SkalaY"), int(o.scaleY));
  store.setValue(QStringLiteral("PusatX"), int(o.centerX));
  store.setValue(QStringLiteral("PusatY"), int(o.centerY));
  store.endGroup();
}

// The run is taken whole or not at all.
std::optional<TPNL> ReadRun(QSettings& store, int& wrong) {
  GroupReader g(store, key::kRun, wrong);
  // This key stands for the whole run: without it no run was saved, which is no error.
  if (!g.Has("Metode")) return std::nullopt;
  // The chain below stops at its first failure, so a bad run adds only one to the count. A missing
  // value fails without counting, which shows later as an unchanged counter.
  const int before = wrong;
  TPNL run;
  bool ok = g.Integer("Metode", run.Method, 0, 255) &&
            g.Integer("Fungsi", run.FunctionNo, 1, FunctionCount) &&
            g.Integer("Gx", run.GChoice, 0, 255) &&
            g.Integer("KondisiBerhenti", run.StopCondition, kbMutlak, kbJumlahLelaran) &&
            g.Integer("JumlahLelaran", run.N, 1, 25) && g.Real("E1", run.E1) &&
            g.Real("E2", run.E2) && g.Real("A0", run.A0) && g.Real("B0", run.B0) &&
            g.Real("X0", run.X0) && g.Real("XMinus1", run.XMinus1);
  // Values that are each in range can still make an impossible run, such as a function the method
  // does not take.
  if (ok && !IsConfirmableRun(run)) ok = g.Wrong();
  if (!ok) {
    if (wrong == before) g.Wrong();  // a part of the run is missing
    return std::nullopt;
  }
  return run;
}

void WriteRun(QSettings& store, const std::optional<TPNL>& run) {
  // Cleared first, so that having no run leaves nothing for ReadRun to find.
  store.remove(QLatin1String(key::kRun));
  if (!run) return;
  store.beginGroup(QLatin1String(key::kRun));
  store.setValue(QStringLiteral("Metode"), int(run->Method));
  store.setValue(QStringLiteral("Fungsi"), int(run->FunctionNo));
  store.setValue(QStringLiteral("Gx"), int(run->GChoice));
  store.setValue(QStringLiteral("KondisiBerhenti"), int(run->StopCondition));
  store.setValue(QStringLiteral("JumlahLelaran"), int(run->N));
  store.setValue(QStringLiteral("E1"), RealText(run->E1));
  store.setValue(QStringLiteral("E2"), RealText(run->E2));
  store.setValue(QStringLiteral("A0"), RealText(run->A0));
  store.setValue(QStringLiteral("B0"), RealText(run->B0));
  store.setValue(QStringLiteral("X0"), RealText(run->X0));
  store.setValue(QStringLiteral("XMinus1"), RealText(run->XMinus1));
  store.endGroup();
}

// Each kept function as f(x), its typed f'(x) and its g(x); KeptFunctions::Assign leaves out
// what the function box could not offer.
std::vector<KeptFunction> ReadKept(QSettings& store) {
  // A missing array has size 0 and gives an empty list. Missing texts become empty strings, and
  // entries that Assign drops are not counted as wrong.
  std::vector<KeptFunction> kept;
  const int n = store.beginReadArray(QLatin1String(key::kKept));
  for (int i = 0; i < n; ++i) {
    store.setArrayIndex(i);
    const auto text = [&store](const char* name) {
      return store.value(QLatin1String(name)).toString().toStdString();
    };
    kept.push_back({text("Rumus"), text("Turunan"), text("G")});
  }
  store.endArray();
  KeptFunctions list;
  list.Assign(kept);
  return list.Items();
}

void WriteKept(QSettings& store, const std::vector<KeptFunction>& kept) {
  // Without this, a list that shrank from five to three would leave its old fourth and fifth
  // entries in the file.
  store.remove(QLatin1String(key::kKept));
  store.beginWriteArray(QLatin1String(key::kKept), static_cast<int>(kept.size()));
  for (int i = 0; i < static_cast<int>(kept.size()); ++i) {
    store.setArrayIndex(i);
    store.setValue(QStringLiteral("Rumus"), QString::fromStdString(kept[i].f));
    store.setValue(QStringLiteral("Turunan"), QString::fromStdString(kept[i].dfx));
    store.setValue(QStringLiteral("G"), QString::fromStdString(kept[i].g));
  }
  store.endArray();
}

}  // namespace

// The order matters: the function number is checked against its range before OffersFunction and
// GChoiceCount are given it.
bool IsConfirmableRun(const TPNL& run) {
  if (!IsKnownMethod(run.Method) || run.FunctionNo < 1 || run.FunctionNo > FunctionCount)
    return false;
  if (!OffersFunction(run.Method, run.FunctionNo)) return false;
  if (UsesGx(run.Method) && (run.GChoice < 1 || run.GChoice > GChoiceCount(run.FunctionNo)))
    return false;
  if (run.StopCondition > kbJumlahLelaran || run.N < 1 || run.N > 25) return false;
  for (double e : {run.E1, run.E2}) {
    // The negated form also refuses NaN, for which every comparison is false. Both ends are
    // excluded, so 1e-8 itself fails.
    if (!(e > 1e-8 && e < 1)) return false;
  }
  for (double v : {run.A0, run.B0, run.X0, run.XMinus1}) {
    if (!(std::fabs(v) < 2000)) return false;
  }
  // Only a reversed interval is refused; A0 equal to B0 passes.
  return !((IsBracketing(run.Method) || IsCombined(run.Method)) && run.A0 > run.B0);
}

QString Settings::UserFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/veldar/veldar.conf");
}

Settings::Settings(QString file) : file_(std::move(file)) { Read(); }

// Defined here because deleting the store needs the complete QSettings type, which the header only
// declares.
Settings::~Settings() = default;

// Each early return leaves the values at their defaults, no store and writable_ false, which
// blocks later saves. A file that does not exist skips the checks and starts an empty store.
void Settings::Read() {
  const QString shown = QDir::toNativeSeparators(file_);
  const QFileInfo info(file_);
  if (info.exists()) {
    QFile f(file_);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
      problem_ = tr("Pengaturan di %1 tidak dapat dibaca; dipakai pengaturan awal.").arg(shown);
      writable_ = false;
      return;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    if (!LooksLikeIni(bytes)) {
      // Kept for the user to look at; the program writes a new file.
      const QString kept = file_ + QStringLiteral(".rusak");
      // QFile::rename does not replace an existing file, so an earlier copy has to go first; only
      // the latest damaged file is kept.
      QFile::remove(kept);
      if (!QFile::rename(file_, kept)) {
        problem_ = tr("Pengaturan di %1 rusak; dipakai pengaturan awal.").arg(shown);
        writable_ = false;
        return;
      }
      problem_ = tr("Pengaturan di %1 rusak; dipakai pengaturan awal (yang lama disimpan sebagai %2).")
                     .arg(shown, QFileInfo(kept).fileName());
    }
  }
  store_ = std::make_unique<QSettings>(file_, QSettings::IniFormat);
  if (store_->status() != QSettings::NoError) {
    problem_ = tr("Pengaturan di %1 tidak dapat dibaca; dipakai pengaturan awal.").arg(shown);
    writable_ = false;
    store_.reset();
    return;
  }
  int wrong = 0;
  SettingValues read;
  ReadOptions(*store_, read.options, wrong);
  read.lastRun = ReadRun(*store_, wrong);
  {
    // Each block ends its reader, and with it the group, before the next one opens.
    GroupReader g(*store_, key::kView, wrong);
    g.Boolean("Proyektor", read.projector);
    g.LanguageCode("Bahasa", read.language);
  }
  {
    GroupReader g(*store_, key::kMain, wrong);
    g.Bytes("Geometri", read.mainGeometry);
    g.Bytes("Keadaan", read.mainState);
  }
  {
    GroupReader g(*store_, key::kRunWindows, wrong);
    g.Size("Grafik", read.runSizes.graph);
    g.Size("Tabel", read.runSizes.table);
    g.Size("Konvergensi", read.runSizes.convergence);
  }
  {
    GroupReader g(*store_, key::kHelp, wrong);
    g.Bytes("Geometri", read.helpGeometry);
    g.Integer("Zoom", read.helpZoomStep, 0, 8);
  }
  read.keptFunctions = ReadKept(*store_);
  values = read;
  // A message about a damaged file, set earlier, is not replaced by this milder one.
  if (wrong > 0 && problem_.isEmpty())
    problem_ = tr("Sebagian pengaturan di %1 tidak terbaca; dipakai nilai awalnya.").arg(shown);
}

bool Settings::Save() {
  if (!writable_ || !store_) return false;
  QSettings& s = *store_;
  WriteOptions(s, values.options);
  WriteRun(s, values.lastRun);
  s.beginGroup(QLatin1String(key::kView));
  s.setValue(QStringLiteral("Proyektor"), values.projector);
  if (values.language) {
    s.setValue(QStringLiteral("Bahasa"),
               *values.language == Language::English ? QStringLiteral("en") : QStringLiteral("id"));
  } else {
    // No choice is stored as a missing key; a leftover code would bring the old language back at
    // the next start.
    s.remove(QStringLiteral("Bahasa"));
  }
  s.endGroup();
  s.beginGroup(QLatin1String(key::kMain));
  s.setValue(QStringLiteral("Geometri"), values.mainGeometry);
  s.setValue(QStringLiteral("Keadaan"), values.mainState);
  s.endGroup();
  // Only the sizes that are set get written below, so the old ones are cleared first.
  s.remove(QLatin1String(key::kRunWindows));
  s.beginGroup(QLatin1String(key::kRunWindows));
  const std::pair<const char*, const std::optional<QSize>*> sizes[] = {
      {"Grafik", &values.runSizes.graph},
      {"Tabel", &values.runSizes.table},
      {"Konvergensi", &values.runSizes.convergence}};
  for (const auto& [name, size] : sizes) {
    if (*size) s.setValue(QLatin1String(name), SizeText(**size));
  }
  s.endGroup();
  s.beginGroup(QLatin1String(key::kHelp));
  s.setValue(QStringLiteral("Geometri"), values.helpGeometry);
  s.setValue(QStringLiteral("Zoom"), values.helpZoomStep);
  s.endGroup();
  WriteKept(s, values.keptFunctions);
  // Writes the pending changes out now, so that the status tested next covers this save.
  s.sync();
  return s.status() == QSettings::NoError;
}

bool Settings::RestoreDefaults() {
  // The kept functions are carried over the reset, and their group is not among those removed
  // below.
  std::vector<KeptFunction> kept = std::move(values.keptFunctions);
  values = SettingValues{};
  values.keptFunctions = std::move(kept);
  // The values are already reset at this point, even when the file cannot be changed.
  if (!writable_ || !store_) return false;
  // Removing the groups is enough: the readers then find no keys and keep the defaults.
  for (const char* group : {key::kOptions, key::kRun, key::kView, key::kMain, key::kRunWindows, key::kHelp})
    store_->remove(QLatin1String(group));
  store_->sync();
  return store_->status() == QSettings::NoError;
}

}  // namespace veldar
