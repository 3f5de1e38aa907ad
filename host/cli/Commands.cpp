/*
 * Carries out the chosen subcommand and turns its outcome into an exit status. Checking and
 * printing go through a Job, which loads the input files, opens a session with the plug-in and
 * passes one Request through its steps, each building on what the step before left there. The
 * queries ask the plug-in directly. Return codes are announced and mapped in one place, while
 * unusable input leaves as an exception.
 */
#include "cli/Commands.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "cli/DeclarationForm.h"
#include "cli/Report.h"
#include "files/ReadFile.h"
#include "files/ReplaceFile.h"
#include "lib/DataFiles.h"
#include "lib/Session.h"
#include "util/Concat.h"

namespace zorv::host {
namespace {

// Codes that count as accepted give 0, plausibility errors 1 and all others 2.
ExitStatus conclude(ReturnCode code, Terminal& terminal) {
    terminal.say(util::concat("code ", static_cast<int>(code), ": ", describeCode(code)));
    if (isAccepted(code)) return ExitStatus::accepted;
    return code == ReturnCode::plausibilityErrors ? ExitStatus::plausibilityErrors : ExitStatus::failure;
}

/// Throws for a file in whose place the plug-in would take its own template, which is not what was asked for.
void checkTemplateFile(const std::string& path) {
    // A pipe can be read only once, and the test for emptiness below would use up its content
    // before the plug-in opens it. A missing file does not count as such and goes on to readFile.
    if (std::error_code unusable; std::filesystem::is_other(path, unusable)) {
        throw std::runtime_error(path + ": a template cannot come from a pipe or a device");
    }
    if (readFile(path).empty()) throw std::runtime_error(path + ": the file is empty");
}

/// One declaration file and the service that works on it.
class Job {
public:
    // Reads all input files before the session is made, so an unusable one ends the run before the
    // plug-in is given any work. The options and the terminal are held by reference and must
    // outlive the job.
    Job(const Options& options, const Plugin& plugin, Terminal& terminal)
        : options_(options),
          terminal_(terminal),
          masterData_(readMasterData(options.masterDataFile)),
          messages_(readMessageTexts(options.messagesFile)),
          request_(readFile(options.argument), options.parameters),
          session_(plugin, masterData_, messages_, hostContext()) {}

    // Only a form known to be internal is refused. A document of unknown form goes on to the
    // plug-in, whose verdict then tells.
    ReturnCode check() {
        if (formOf(request_.input) == DeclarationForm::internal) {
            refuse("the declaration is in the internal form, which 'zorvhost print' reads");
        }
        const ReturnCode code = checkAndWrite();
        // Lower levels log more, so this speaks at trace, debug and info, but not at the default,
        // which is warnings.
        if (options_.logLevel <= LogLevel::info) reportRecipient();
        return code;
    }

    ReturnCode print() {
        const DeclarationForm form = formOf(request_.input);
        if (form == DeclarationForm::external) {
            refuse("the declaration is in the external form, which 'zorvhost check --pdf' prints");
        }
        // Reading comes first because printing works on what it leaves in the request. If it
        // fails, its code is the result and nothing is printed.
        if (const ReturnCode code = session_.readNds(request_); code != ReturnCode::ok) return code;
        // The reader passes over what it does not know: a file that names no Vordruck at all would print as an empty
        // declaration.
        if (form == DeclarationForm::unknown && request_.input.find("Vordruck") == std::string::npos) {
            // The form is also unknown where a DOCTYPE with an internal subset ends the search for
            // tags early. Hence the plain text search: such a file is still printed if the word
            // occurs in it.
            refuse("no form sheet: 'zorvhost print' reads the internal form that 'zorvhost check --nds' writes");
        }
        return session_.print(request_);
    }

private:
    ReturnCode checkAndWrite() {
        // Stands outside the try block: what is thrown here leaves the job, whereas a system error
        // while writing results becomes the code failed.
        const ReturnCode verdict = session_.check(request_);
        try {
            // Comes before the test for acceptance, so that a refused declaration still gets its
            // findings and its result file.
            if (!request_.response.empty()) reportResult(verdict);
            if (!isAccepted(verdict)) return verdict;
            const ReturnCode written = writeAccepted();
            // A verdict with hints survives successful writing, but a failure to write or print
            // replaces it and so decides the exit status.
            return written == ReturnCode::ok ? verdict : written;
        } catch (const std::system_error& error) {
            terminal_.say(error.what());
            return ReturnCode::failed;
        }
    }

    /// Ends the run with one line, as for a file that cannot be read.
    [[noreturn]] void refuse(std::string_view why) const {
        throw std::runtime_error(util::concat(options_.argument, ": ", why));
    }

    HostContext hostContext() const {
        HostContext context;
        context.settings = options_.settings;
        if (!options_.templateFile.empty()) checkTemplateFile(options_.templateFile);
        // Must follow the copying of the settings, which would overwrite it. An empty name leaves
        // the plug-in its built-in template.
        context.settings.druckvorlage = options_.templateFile;
        // Binds a pointer to the terminal, not a copy, so progress is shown on the one that
        // reportResult later clears.
        context.onProgress = std::bind_front(&Terminal::showProgress, &terminal_);
        return context;
    }

    /// Nothing when processing stopped before the plug-in named a recipient.
    void reportRecipient() const {
        const Parameters& parameters = request_.parameters;
        if (parameters.empfaenger.empty() && parameters.empfaengerArt.empty()) return;
        terminal_.say(util::concat("recipient \"", displayText(parameters.empfaenger), "\", kind ",
                                   displayText(parameters.empfaengerArt)));
    }

    // With "-" the response is all that goes to standard output, so that it stays one document.
    // Otherwise the findings go there first and are seen even if the result file cannot be
    // written.
    void reportResult(ReturnCode verdict) {
        terminal_.clearProgress();
        if (options_.resultFile == standardOutput) {
            writeOutput(request_.response);
            return;
        }
        writeOutput(describeFindings(readFindings(request_.response), verdict, options_.settings));
        if (!options_.resultFile.empty()) replaceFile(options_.resultFile, request_.response);
    }

    /// The files that only an accepted declaration gets.
    ReturnCode writeAccepted() {
        if (!options_.ndsFile.empty()) {
            // Returning here leaves an existing file untouched and skips the printing as well.
            if (const ReturnCode code = session_.writeNds(request_); code != ReturnCode::ok) return code;
            replaceFile(options_.ndsFile, request_.nds);
        }
        return request_.parameters.isDruckGewuenscht() ? session_.print(request_) : ReturnCode::ok;
    }

    // Members are initialised in the order of their declaration. The session comes last because
    // hostContext() reads the options and the terminal, and because it is built from the master
    // data and the messages.
    const Options& options_;
    Terminal& terminal_;
    MasterData masterData_;
    MessageTexts messages_;
    Request request_;
    Session session_;
};

void writeSchema(const Plugin& plugin, std::string_view name) {
    // Schemas name each other, and the plug-in its outermost one, as relative locations.
    if (name.starts_with("./")) name.remove_prefix(2);
    // The name is looked up without its "./", so ./a.xsd and a.xsd find the same schema. An
    // unknown name throws before anything is written.
    const std::optional<std::string> schema = inflateSchema(*plugin.schemaResolver(), name);
    if (!schema) throw std::runtime_error(util::concat("the plug-in has no schema named ", name));
    writeOutput(*schema);
}

// Writes whatever the plug-in has put into the document, even when the code reports a failure; the
// code alone decides the exit status.
ReturnCode writeSelectList(const Plugin& plugin, std::string_view field) {
    std::string document;
    const ReturnCode code = plugin.selectList()->getSelectList(field, document);
    writeOutput(document);
    return code;
}

}  // namespace

// Subcommands for which the plug-in returns a code end in conclude. The other two have none: they
// either throw or count as accepted.
ExitStatus runCommand(const Options& options, const Plugin& plugin, Terminal& terminal) {
    switch (options.command) {
        case Command::check: return conclude(Job(options, plugin, terminal).check(), terminal);
        case Command::print: return conclude(Job(options, plugin, terminal).print(), terminal);
        case Command::selectList: return conclude(writeSelectList(plugin, options.argument), terminal);
        case Command::info: writeOutput(describePlugin(plugin)); break;
        case Command::schema: writeSchema(plugin, options.argument); break;
    }
    return ExitStatus::accepted;
}

}  // namespace zorv::host
