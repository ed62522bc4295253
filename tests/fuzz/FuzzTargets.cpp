#include "tests/fuzz/FuzzTargets.h"

#include "kit/helper/MustacheScriptum.h"
#include "kit/util/XMLSerialiser.h"
#include "kit/util/XmlUtils.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/core/Error.h"
#include "platform/net/EventStreamParser.h"
#include "platform/text/Json.h"
#include "platform/text/RichTextLayout.h"
#include "tests/app/model/ModelFixture.h"
#include "tests/calculator/CalculatorApp.h"
#include "tests/calculator/PlanVO.h"
#include "tests/support/ErrorOf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QScopeGuard>

using namespace kit;
using namespace platform;

namespace support {

namespace {

void require(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(promise);
}

void listAllProviders(app::BenefitProxy& benefits)
{
    benefits.getSelectedMendrelLevel();
    for (const QString id : {"Dental", "Retirement"}) {
        app::BenefitTypeVO type;
        type.id = id;
        benefits.setSelectedHealthBenefitTypeVO(type);
    }
}

void fetch(ModelFixture& model, const QByteArray& reply)
{
    model.inbox().getNewMessages("tok-1");
    model.devices.http->respond(200, reply);
    require(model.log().takeNames().endsWith(Notifs::GET_NEWMESSAGE_STATUS_CLOSE),
            "Every reply ends its fetch.");
}

void readRegistrationReply(const QByteArray& input)
{
    ModelFixture model;
    model.submit();
    model.devices.http->respond(200, input);
    require(model.log().lastBody(Notifs::SHOW_BUSY_INDICATOR) == false,
            "Every reply closes the busy indicator.");

    const bool wasWarned = !model.warnings().isEmpty();
    model.restart();
    require(model.registration().isFirstRun() == wasWarned, "A reply either registers or warns.");
    listAllProviders(model.benefits());
}

void readMessagesReply(const QByteArray& input)
{
    ModelFixture model;
    fetch(model, input);
    const QStringList ids = model.messageIds();

    model.restart();
    require(model.messageIds() == ids, "The inbox outlasts a restart.");
    fetch(model, input);
    require(model.messageIds() == ids, "A repeated reply adds nothing.");
}

/// The input is the content of every file at once.
void readStoredFiles(const QByteArray& input)
{
    ModelFixture model;
    for (const char* path : ModelFixture::FILES)
        model.putFile(path, input);
    model.restart();
    listAllProviders(model.benefits());

    fetch(model, R"({"Messages":[{"id":"new","date":"2012-07-25 16:23:48.007"}]})");
    model.act(Notifs::MESSAGEID_CHANGE, "new");
    const qsizetype count = model.messageIds().size();
    model.restart();
    require(model.inbox().findMessage("new") && model.messageIds().size() == count,
            "The inbox works, whatever its files held.");
}

void readPushStream(const QByteArray& input)
{
    EventStreamParser whole;
    EventStreamParser piecemeal;
    QList<QByteArray> events;
    for (const char& byte : input)
        events += piecemeal.feed({&byte, 1});

    require(whole.feed(input) == events && whole.lastEventId() == piecemeal.lastEventId(),
            "It does not matter where a stream is cut.");
    require(std::ranges::none_of(whole.lastEventId(),
                                 [](char byte) { return byte == '\r' || byte == '\n' || !byte; }),
            "An event's id is safe to send back in a header.");
}

void readHtml(const QByteArray& input)
{
    constexpr qreal WIDTH = 320;
    const RichText text = RichText::fromHtml(QString::fromUtf8(input));
    QTextDocument document;
    document.setTextWidth(WIDTH);
    RichTextLayout layout;
    layout.write(document, text, Qt::blue, 1);

    require(std::isfinite(document.size().height()), "A text has a height.");
    require(document.blockCount() == std::max(text.paragraphs.size(), qsizetype(1)),
            "No character begins a paragraph or a frame of its own.");
    for (const RichTextLayout::Link& link : layout.links()) {
        require(link.end < document.characterCount(), "A link lies within the text.");
        layout.linesOf(link);
        layout.recolor(link, Qt::red);
    }
}

/// Each byte that is no UTF-8 stands for a lone high surrogate, as a text cut within an emoji
/// ends with, which no UTF-8 can carry.
QString templateText(const QByteArray& input)
{
    return QString::fromUtf8(input).replace(QChar::ReplacementCharacter, QChar(0xD83D));
}

/// Far lower than the defaults, as a step takes ten to twenty times as long in this build, so that
/// a render refused stops within a third of the time that an input may take, also while the
/// machine is busy.
const templating::Limits FUZZ_LIMITS{.steps = 60'000, .characters = 1'000'000, .memory = 16 << 20};

/// An engine within those limits.
QString render(const QString& text, const QVariant& view, const QMap<QString, QString>& partials)
{
    MustacheScriptum engine;
    engine.setLimits(FUZZ_LIMITS);
    return engine.render(text, view, partials);
}

void readTemplate(const QByteArray& input)
{
    const templating::Callable lambda = [](const templating::Call& call) {
        return call.render(call.text);
    };
    const templating::Callable wrap = [&](const templating::Call&) {
        return QVariant::fromValue(lambda);
    };
    const QVariantMap view{
        {"name", "Ann"},
        {"html", "<b>&</b>"},
        {"list", QVariantList{1, "two", QVariantMap{{"name", false}}}},
        {"empty", QVariantList()},
        {"map", QVariantMap{{"inner", QVariantMap{{"name", 1.5}}}}},
        {"wrap", QVariant::fromValue(wrap)},
    };
    const QString text = templateText(input);
    const QMap<QString, QString> partials{{"row", "[{{name}}]"}, {"self", text}};
    errorOf([&] { render(text, view, partials); });
}

/// What the engine reads of a view: its kind and its text form.
QString readingOf(const QVariant& view)
{
    return templating::Writer::getTypeof(view) + ' ' + templating::Writer::escapeHtml(view);
}

/// The JSON in the kinds of value that a caller's own view may hold: a null as an invalid value, an
/// array as a vector, an object with a name as a gadget, which has no other members, and any other
/// object as a hash. What nests deeper than a stack would take stays JSON.
QVariant typedForm(const QJsonValue& json, int depth = 0)
{
    constexpr int DEEPEST = 500;
    if (json.isNull())
        return {};
    if (depth == DEEPEST)
        return json;
    if (json.isArray()) {
        std::vector<QVariant> items;
        for (const QJsonValue item : json.toArray())
            items.push_back(typedForm(item, depth + 1));
        return QVariant::fromValue(items);
    }
    if (json.isObject()) {
        const QJsonObject object = json.toObject();
        if (object.contains("name"))
            return QVariant::fromValue(
                NameValuePairVO(object["name"].toString(), typedForm(object["value"], depth + 1)));
        QVariantHash members;
        for (auto member = object.begin(); member != object.end(); ++member)
            members.insert(member.key(), typedForm(member.value(), depth + 1));
        return members;
    }
    return json.toVariant();
}

/// The input is a view as JSON on its first line, and then a template. The view is read alike as
/// parsed, as a variant tree and as a document, and each input renders over one of those in turn,
/// or over the view in the kinds of value that a caller's own may hold: a render refused at a
/// limit takes a good part of an input's time in this build.
void readTemplateOverJson(const QByteArray& input)
{
    const qsizetype lineEnd = input.indexOf('\n');
    const QString text = templateText(input.mid(lineEnd + 1));
    QJsonValue json;
    if (lineEnd >= 0)
        errorOf([&] { json = parseJson(QString::fromUtf8(input.first(lineEnd))); });

    QVariantList views{QVariant(json), json.toVariant()};
    if (json.isObject())
        views.append(QJsonDocument(json.toObject()));
    else if (json.isArray())
        views.append(QJsonDocument(json.toArray()));
    const QString reading = readingOf(views.first());
    for (const QVariant& view : views.sliced(1))
        require(readingOf(view) == reading, "Each form of a view reads alike.");

    views.append(typedForm(json));
    const QMap<QString, QString> partials{{"row", "[{{name}}]"}, {"self", text}};
    const QVariant& view = views.at(input.size() % views.size());
    errorOf([&] { render(text, view, partials); });
}

void readValueTree(const QByteArray& input)
{
    PlanVO plan;
    errorOf([&] {
        const QDomElement root = XmlUtils::parse(QString::fromUtf8(input));
        XmlUtils::toText(root);
        plan.fromXml(XMLSerialiser::findRecord(root));
    });
    require(errorOf([&] { XmlUtils::parse(XmlUtils::toText(plan.toXml())); }).isEmpty(),
            "What was read can be written.");
    require(plan.steps.size() == 2, "No list changes its length.");
}

/// The input is an address that the page goes to, and then a message within such an address.
void readBridgeMessage(const QByteArray& input)
{
    // Dropping a message is right here, and is logged.
    QLoggingCategory::setFilterRules("ostrel.bridge=false");
    const auto restoreLog = qScopeGuard([] { QLoggingCategory::setFilterRules({}); });

    CalculatorApp app("<service>remote</service>");
    app.becomeMobile();
    app.openPage();
    app.calculator().registerCalculatorDataServiceMobileBridge();
    app.user().registerUserServiceMobileBridge();
    for (const QByteArray& address : {input, "tuoba:[WPData]" + input.toBase64()})
        emit app.stage->view->locationChanging(QString::fromUtf8(address), true);
}

} // namespace

const QMap<QString, FuzzTarget>& fuzzTargets()
{
    static const QMap<QString, FuzzTarget> targets{
        {"registration", readRegistrationReply},
        {"messages", readMessagesReply},
        {"files", readStoredFiles},
        {"push", readPushStream},
        {"html", readHtml},
        {"template", readTemplate},
        {"template-view", readTemplateOverJson},
        {"xml", readValueTree},
        {"bridge", readBridgeMessage},
    };
    return targets;
}

} // namespace support
