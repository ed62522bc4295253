/*
 * Tests the kit's base classes for views: how they relay the values of their parts, validate,
 * become ready and choose a state. Form gives either view base the same two skin parts, so that
 * one check can run against both and show where they differ. The derived ValidatedForm and
 * CheckedBar override doValidation to record calls or to return a verdict that the test sets.
 * Skins and policies are applied with a frame or validateNow, so a test must run one of them
 * before it looks at the result.
 */
#include "kit/event/UpdateEvent.h"
#include "kit/event/ValidationEvent.h"
#include "kit/ui/KitStyles.h"
#include "kit/ui/NavigationViewBase.h"
#include "kit/ui/ValueChangingDynamicView.h"
#include "kit/ui/components/TextInput.h"
#include "kit/ui/controls/RadioButtonGroup.h"
#include "kit/ui/mobile/MobileBaseView.h"
#include "platform/event/EventDispatcher.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QTest>

using namespace kit;
using platform::addEventListener;

namespace {

/// A view of either base that has the parts of FormSkin.
template <typename Base>
struct Form : Base {
    // The parts are declared before the skin is set, so that their names are known when it
    // supplies them. The explicit this is needed because the base depends on the template
    // parameter.
    explicit Form(support::Workbench& bench)
    {
        this->declarePart("amount", amount);
        this->declarePart("choice", choice);
        this->setStyle("skinClass", QUrl("qrc:/kit/FormSkin.qml"));
        this->setParentItem(&bench.application.navigator());
    }

    // A guarded pointer, which turns null by itself if the part is deleted along with its skin.
    QPointer<TextInput> amount;
    QPointer<RadioButtonGroup> choice;
};

struct ValidatedForm : Form<ValueChangingDynamicView> {
    using Form::Form;
    // Records the part's name and judges nothing, so the list shows both who was validated and in
    // what order.
    void doValidation(const QString& partId) override { validated << partId; }

    QStringList validated;
};

struct CheckedBar : NavigationViewBase {
    bool doValidation() override { return verdict; }

    bool verdict = true;
};

// The group id is the one point where the bases differ: one names the radio group after its part,
// choice, and the other leaves it as own. Both make the form its parent component.
template <typename Base>
void checkRelayOfValues(const QString& groupId)
{
    support::Workbench bench({kit::styleSheet()});
    Form<Base> form(bench);
    QStringList updates;
    for (const char* type : {"update", "indexedUpdate"}) {
        // Listens on the application and not on the form, as that is where the relayed events are
        // expected.
        addEventListener(&bench.application, type, &form, [&](UpdateEvent& event) {
            updates << QString("%1 %2[%3] = %4")
                           .arg(event.type(), event.variableName, QString::number(event.index),
                                event.value.toString());
        });
    }
    const auto enter = [&](const QString& number) {
        // Dropping the focus first makes the next line a new arrival, which selects the old
        // number, so 34 replaces 12 and is not added to it.
        form.amount->setFocus(false);
        form.amount->forceActiveFocus();
        bench.driver.type(number);
        bench.driver.press(Qt::Key_Return);
    };

    bench.driver.frame();
    enter("12");
    // An index of 0 turns the event from update into indexedUpdate; before this the index was -1.
    // After the variable name is changed below, the 56 is not relayed at all.
    form.amount->setIndex(0);
    enter("34");
    form.amount->setVariableName("");
    enter("56");
    QCOMPARE(updates,
             QStringList({"update loan.amount[-1] = 12", "indexedUpdate loan.amount[0] = 34"}));
    QCOMPARE(form.choice->id(), groupId);
    QVERIFY(form.choice->parentComponent == &form);
}

} // namespace

class ViewBasesTest : public QObject {
    Q_OBJECT

private slots:
    void contentViewRelaysValuesAndNamesItsRadioGroup()
    {
        checkRelayOfValues<ValueChangingDynamicView>("choice");
    }

    void bridgeRelaysValuesAndLeavesItsRadioGroupsName()
    {
        checkRelayOfValues<MobileBaseView>("own");
    }

    void validatesBeforeOtherListenersAndForgetsARemovedPart()
    {
        support::Workbench bench({kit::styleSheet()});
        ValidatedForm form(bench);
        bench.driver.frame();
        // Bound to the field itself, so it still means the old one after a new skin has changed
        // what form.amount points to.
        TextInput& first = *form.amount;
        first.initListeners("validateControl", [&](platform::Event&) { form.validated << "late"; });
        // Drops whatever was recorded while the form was set up.
        form.validated.clear();
        first.doValidation();
        QCOMPARE(form.validated, QStringList({"amount", "late"}));

        // The query makes the address a different one, so the same skin is loaded again and its
        // parts are exchanged.
        form.setStyle("skinClass", QUrl("qrc:/kit/FormSkin.qml?again"));
        form.validateNow();
        form.validated.clear();
        first.doValidation();
        QCOMPARE(form.validated, QStringList{"late"});
        // The list of names is not pruned when a part goes: each of the two skins has added its
        // amount.
        QCOMPARE(form.availableIValueChangingControlPartNames().count("amount"), 2);
    }

    void becomesReadyOnce()
    {
        support::Workbench bench({kit::styleSheet()});
        ValidatedForm form(bench);
        QList<bool> readiness;
        // Records the flag at the moment of the event, which shows that the view is marked ready
        // before it announces it. The resize and second frame must not announce it again.
        addEventListener(&form, "initialiseViewData", &form,
                         [&] { readiness << form.isViewReady(); });
        QVERIFY(!form.isViewReady());

        bench.driver.frame();
        form.setWidth(300);
        bench.driver.frame();
        QCOMPARE(readiness, QList{true});
    }

    void skinStateFollowsThePolicyWhileEnabled()
    {
        support::Workbench bench({kit::styleSheet()});
        ValidatedForm form(bench);
        int creations = 0;
        addEventListener(&form, "deferredViewCreated", &form, [&] { ++creations; });

        QStringList states;
        // An unknown policy gives the normal state, and the third entry leaves the skin deferred.
        // Going from deferred to immediate creates the view once; repeating immediate must not
        // count again.
        for (const char* policy : {"other", "deferred", "", "immediate", "immediate"}) {
            form.setViewCreationPolicy(policy);
            bench.driver.frame();
            states << form.skin()->state();
        }
        QCOMPARE(states, QStringList({"normal", "deferred", "deferred", "immediate", "immediate"}));
        QCOMPARE(creations, 1);

        form.setEnabled(false);
        bench.driver.frame();
        QCOMPARE(form.skin()->state(), "disabled");
    }

    void navigationViewEntersOnlyStatesThatItHas()
    {
        support::Workbench bench({kit::styleSheet()});
        auto& bar = bench.place<NavigationViewBase>(R"(import Ostrel.Kit; NavigationViewBase {
            ownStyles: ({ skinClass: "qrc:/kit/FormSkin.qml" })
            states: [State { name: "home" }, State { name: "help" }]
        })");

        // The last part of the path names the state. The bar has no message state, so the second
        // and third paths leave it in help.
        for (const char* path : {"/states/help", "/states/message", ""}) {
            bar.updatePage(path);
            QCOMPARE(bar.state(), "help");
        }
    }

    void navigationViewAnswersAnEventOnlyWithAChangedVerdict()
    {
        const support::Workbench bench;
        CheckedBar bar;
        QList<bool> announced;
        addEventListener(&bar, "validateView", &bar, [&] { announced << bar.isValid(); });
        const ValidationEvent request("validateControl");

        // The first verdict counts as a change and is announced; the same one again is not.
        bar.validateView(&request);
        bar.validateView(&request);
        bar.verdict = false;
        bar.validateView(&request);
        // Called without an event, it announces false once more although nothing changed.
        bar.validateView();
        QCOMPARE(announced, QList({true, false, false}));
    }
};

OSTREL_TEST(ViewBasesTest)
#include "ViewBasesTest.moc"
