// The 写程序 panel: editor, buttons, result line and output, and the run played on the board.

#include "program_panel.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "fonts.h"
#include "language.h"
#include "text_size.h"

namespace kestrom {

namespace {

// The largest program, in bytes, read from the kept file or from an opened file.
constexpr qint64 kMaxProgramBytes = 64 * 1024;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

ProgramPanel::ProgramPanel(QWidget* parent, Route route, std::function<int()> discs,
                           std::function<int()> interval)
    : QWidget(parent, Qt::Window),
      route_(std::move(route)),
      discs_(std::move(discs)),
      interval_(std::move(interval)),
      words_(programWordsIn(installedLanguage())),
      editor_(new ProgramEditor(this)),
      result_(new QLabel(this)),
      output_(new QPlainTextEdit(this)),
      runButton_(new QPushButton(qs(words_.runEntry), this)),
      stopButton_(new QPushButton(qs(words_.stopEntry), this)),
      stepButton_(new QPushButton(qs(words_.stepEntry), this)) {
    setObjectName(QStringLiteral("programPanel"));
    setWindowTitle(qs(words_.writeProgramEntry));
    editor_->setObjectName(QStringLiteral("programEditor"));
    editor_->setAccessibleName(qs(words_.editorName));
    result_->setObjectName(QStringLiteral("programResult"));
    result_->setAccessibleName(qs(words_.resultName));
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    result_->setFocusPolicy(Qt::StrongFocus);
    output_->setObjectName(QStringLiteral("programOutput"));
    output_->setAccessibleName(qs(words_.outputName));
    output_->setReadOnly(true);
    // Once the output exceeds this many lines, QPlainTextEdit drops the oldest from the top.
    output_->setMaximumBlockCount(kRunOutputLines + 1);
    auto* open = new QPushButton(qs(words_.openEntry), this);
    auto* save = new QPushButton(qs(words_.saveEntry), this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {runButton_, stopButton_, stepButton_, open, save})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(editor_, 3);
    layout->addWidget(result_);
    layout->addWidget(output_, 1);

    // The tooltips name the shortcuts connected below.
    runButton_->setToolTip(QStringLiteral("Ctrl+Enter"));
    stopButton_->setToolTip(QStringLiteral("Ctrl+."));
    stepButton_->setToolTip(QStringLiteral("Ctrl+F8"));
    connect(runButton_, &QPushButton::clicked, this, [this] { run(); });
    connect(stopButton_, &QPushButton::clicked, this, [this] { stop(); });
    connect(stepButton_, &QPushButton::clicked, this, [this] { step(); });
    // Both the main Return key and the keypad Enter key run the program.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { run(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Period), this), &QShortcut::activated,
            this, [this] { stop(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F8), this), &QShortcut::activated, this,
            [this] { step(); });
    connect(open, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, qs(words_.openEntry), QString(),
                                                          QStringLiteral("Python (*.py)"));
        if (!path.isEmpty()) openFile(path);
    });
    connect(save, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, qs(words_.saveEntry), QString(),
                                                          QStringLiteral("Python (*.py)"));
        if (!path.isEmpty()) saveFile(path);
    });

    // The pace timer repeats, playing one recorded move per tick until playStep stops it. The
    // runner's record arrives through finished, in recorded.
    pace_.setSingleShot(false);
    connect(&pace_, &QTimer::timeout, this, [this] { playStep(); });
    runner_.finished = [this](const std::vector<RunEvent>& record, RunFault ending) {
        recorded(record, ending);
    };

    // The program kept from the last time, or the starter for the disc count chosen.
    QFile kept(keptProgramPath());
    QString text;
    // A missing, oversized, unreadable or non-UTF-8 kept file leaves the text empty. Then the
    // starter program is used, for the current disc count or 3 when that is not positive.
    if (kept.size() <= kMaxProgramBytes && kept.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = kept.readAll();
        if (isValidUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
            text = QString::fromUtf8(bytes);
    }
    if (text.isEmpty()) text = qs(starterProgram(words_, discs_() > 0 ? discs_() : 3));
    restoring_ = true;
    editor_->setPlainText(text);
    restoring_ = false;
    // Connected only after loading, so the load writes nothing back. Every later change, including
    // text set by setProgram after an opened file, rewrites the kept file.
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        if (!restoring_) keep();
    });
    resize(560, 640);
}

ProgramPanel::~ProgramPanel() {
    // Members are destroyed after this body, runner_ after play_ and pace_. With its callback
    // cleared, a runner ending during that teardown cannot reach recorded.
    runner_.finished = nullptr;
}

QString ProgramPanel::keptProgramPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kestrom/program.py");
}

// Each change is written whole to a new file that then takes the old one's place, so that a
// crash in mid-write leaves the last kept program.
void ProgramPanel::keep() {
    const QString path = keptProgramPath();
    // The folder is made first. If the file cannot be opened the change stays only in the editor;
    // a failed commit leaves the previous file in place.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(editor_->toPlainText().toUtf8());
    file.commit();
}

void ProgramPanel::setTextSize(int percent) {
    const QFont code = logBoxFont(scaledPoints(kLogBoxPoints, percent));
    editor_->setFont(code);
    output_->setFont(code);
    result_->setFont(songFont(scaledPoints(kLogBoxPoints, percent), false));
}

void ProgramPanel::setProgram(const QString& text) {
    editor_->setPlainText(text);
    editor_->markLine(0);
}

bool ProgramPanel::busy() const {
    // A record that has arrived but is not played out still counts as busy, so stop finishes it.
    return runner_.running() || (!play_.record.empty() && !play_.finished);
}

void ProgramPanel::run() {
    // Cleared before stop so a fresh run plays at the pace. step sets it again after calling run.
    stepping_ = false;
    stop();
    play_ = ProgramPlay{};
    editor_->markLine(0);
    output_->clear();
    result_->setText(qs(words_.running));
    // The start returns at once; the record comes back later through recorded.
    runner_.start(editor_->toPlainText(), discs_() > 0 ? discs_() : 3);
}

void ProgramPanel::step() {
    if (runner_.running()) return;
    // With no record or a finished one, a new run starts. stepping_ is set after run, which clears
    // it, so recorded plays only the first move.
    if (play_.record.empty() || play_.finished) {
        run();
        stepping_ = true;
        return;
    }
    // Stepping during a paced play halts the timer, and play goes on move by move from there.
    pace_.stop();
    stepping_ = true;
    playStep();
}

void ProgramPanel::stop() {
    // Read before runner_.stop, which ends the running state busy depends on.
    const bool wasBusy = busy();
    runner_.stop();
    pace_.stop();
    if (!wasBusy) return;
    stopProgramPlay(play_, words_);
    // When stopped before any record came, the play is marked finished so busy turns false.
    if (play_.record.empty()) play_.finished = true;
    showPlay();
}

void ProgramPanel::recorded(const std::vector<RunEvent>& record, RunFault ending) {
    // The program text is read when the record arrives, not when the run started.
    const QString program = editor_->toPlainText();
    const int discs = discs_() > 0 ? discs_() : 3;
    route_([&](GameState& s, BoardView& view) {
        startProgramPlay(s, view, play_, program.toStdString(), Int16(discs), record, ending);
    });
    if (stepping_) {
        playStep();
        return;
    }
    // The timer starts at the current interval, and the first move is played at once rather than
    // after one tick.
    pace_.start(interval_());
    playStep();
}

void ProgramPanel::playStep() {
    bool more = false;
    route_([&](GameState& s, BoardView& view) { more = playProgramStep(s, view, play_, words_); });
    // Once no move is left the timer stops. While it runs, the interval is read again each move,
    // so a change of speed takes effect mid-play.
    if (!more) pace_.stop();
    if (pace_.isActive()) pace_.setInterval(interval_());
    showPlay();
}

void ProgramPanel::showPlay() {
    QString output = qs(play_.output);
    if (play_.outputCut) output += qs(words_.outputCut);
    // Set only when the text differs, so an unchanged output keeps its scroll position.
    if (output != output_->toPlainText()) output_->setPlainText(output);
    if (play_.finished) {
        result_->setText(qs(play_.resultLine));
        editor_->markLine(play_.markedLine);
        // A screen reader hears the result as it comes.
        result_->setAccessibleDescription(qs(play_.resultLine));
    }
}

bool ProgramPanel::openFile(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    if (QFileInfo(path).isFile() && file.size() <= kMaxProgramBytes &&
        file.open(QIODevice::ReadOnly))
        bytes = file.read(kMaxProgramBytes + 1);
    const QString name = QFileInfo(path).fileName();
    QString refusal;
    // A file that did not open is unreadable, unless it was skipped for its size, which counts as
    // too long. Invalid UTF-8 or a NUL byte means not text. An empty file is accepted as an empty
    // program.
    if (!file.isOpen() && !(QFileInfo(path).isFile() && file.size() > kMaxProgramBytes))
        refusal = qs(fill(words_.fileUnreadable, {name.toStdString()}));
    else if (!file.isOpen() || bytes.size() > kMaxProgramBytes)
        refusal = qs(fill(words_.fileTooLong, {name.toStdString()}));
    else if (!isValidUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))) ||
             bytes.contains('\0'))
        refusal = qs(fill(words_.fileNotText, {name.toStdString()}));
    if (!refusal.isEmpty()) {
        // The window's handler, when set, is used instead of the panel's own message box.
        if (tellRefusal)
            tellRefusal(refusal);
        else
            QMessageBox::warning(this, qs(words_.writeProgramEntry), refusal);
        return false;
    }
    setProgram(QString::fromUtf8(bytes));
    return true;
}

bool ProgramPanel::saveFile(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(editor_->toPlainText().toUtf8());
    // QSaveFile replaces the old file only on a successful commit, whose result is returned.
    return file.commit();
}

}  // namespace kestrom
