/*
 * Turns the command line into one Options object, or into an exit status once help or a complaint
 * has been written. The defaults are set first, then each subcommand's arguments are bound by
 * reference to fields of that object, so parsing itself fills them in and a callback records which
 * subcommand was named. A last pass over the file names refuses outputs that clash. Complaints
 * from the parser and from that pass take the same way out, as CLI::ParseError.
 */
#include "cli/CommandLine.h"

#include <filesystem>
#include <limits>
#include <map>
#include <system_error>

#include <CLI/CLI.hpp>

namespace zorv::host {
namespace {

/// The files that come with the program lie beside its bin folder, in the build tree as in an installed one.
Options defaultOptions() {
    // Taking the parent twice strips the program's name and then its folder: /opt/z/bin/zorvhost
    // gives /opt/z. The link is read rather than argv[0], which need not hold a path.
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    Options options;
    options.pluginFile = prefix / "lib" / ZORV_DEFAULT_PLUGIN;
    options.masterDataFile = prefix / "share/zorvhost/master-data.json";
    options.messagesFile = prefix / "share/zorvhost/messages.json";
    return options;
}

// A check answers with the complaint, and an empty answer accepts the value. An empty name has to
// be refused here because an empty field in Options means that the file is not wanted, so the
// option would be silently ignored.
CLI::Option* addFile(CLI::App& app, const char* name, std::string& file, const char* description) {
    const auto notEmpty = [](const std::string& text) { return text.empty() ? "the file name is empty" : ""; };
    return app.add_option(name, file, description)->type_name("FILE")->check(notEmpty);
}

// Accepts 0 to most, both included. The range's own description is blanked so that the help shows
// just N.
template <typename Target>
CLI::Option* addNumber(CLI::App& app, const char* name, Target& target, int most, const char* description) {
    return app.add_option(name, target, description)->type_name("N")->check(CLI::Range(0, most).description(""));
}

// The callback keeps a reference to options, which must therefore outlive the parse, but a copy of
// command, which is gone once this returns. Each subcommand gets its own --plugin, --master-data
// and --log-level, all bound to the same fields.
CLI::App& addCommand(CLI::App& app, Options& options, Command command, const char* name, const char* description) {
    CLI::App& sub =
        *app.add_subcommand(name, description)->callback([&options, command] { options.command = command; });
    const auto common = [](CLI::Option* option) { option->group("For every subcommand"); };
    common(addFile(sub, "--plugin", options.pluginFile, "The plug-in to load (default: " ZORV_DEFAULT_PLUGIN ")"));
    common(addFile(sub, "--master-data", options.masterDataFile,
                   "States and tax offices as JSON (default: the made-up share/zorvhost/master-data.json)"));
    common(addNumber(sub, "--log-level", options.logLevel, static_cast<int>(LogLevel::error),
                     "Log from this level up: 0 trace, 1 debug, 2 info, 3 warnings (default), 4 errors"));
    return sub;
}

/// Answers the option --pdf, which the others need.
CLI::Option* addPrintOptions(CLI::App& command, Options& options, const char* pdfDescription) {
    // --preview, --signed and --template are refused unless --pdf is given too, since they only
    // shape a printout. Whether --pdf itself is compulsory is left to the caller.
    CLI::Option* pdf = addFile(command, "--pdf", options.parameters.pdfDateiname, pdfDescription);
    command.add_flag("--preview", options.parameters.vorschau, "Mark the printout as a draft")->needs(pdf);
    command.add_flag("--signed", options.parameters.signiert, "Print the copy of a declaration that is sent signed")
        ->needs(pdf);
    addFile(command, "--template", options.templateFile, "Print with this template in place of the built-in one")
        ->needs(pdf);
    return pdf;
}

void addCheck(CLI::App& app, Options& options) {
    // In effect this refuses only negative numbers and those that do not fit an int.
    constexpr int noLimit = std::numeric_limits<int>::max();
    CLI::App& check = addCommand(app, options, Command::check, "check", "Check a declaration and list its findings");
    // The empty type name replaces the FILE that addFile sets, which would repeat the argument's
    // own name in the help.
    addFile(check, "FILE", options.argument, "The declaration in its external form (XML)")->type_name("")->required();
    addFile(check, "--result", options.resultFile,
            "Write the result document; with - to standard output, in place of the findings");
    addFile(check, "--nds", options.ndsFile, "Write the internal form, if the declaration is accepted");
    addNumber(check, "--max-errors", options.settings.maxFehler, noLimit, "Report at most N errors (default: 20)");
    addNumber(check, "--max-hints", options.settings.maxHinweise, noLimit, "Report at most N hints (default: 20)");
    check.add_flag("--allow-test-ids", options.parameters.testIdErlaubt, "Accept test identification numbers");
    check.add_flag(
        "--first-page", options.parameters.ersteSeitePruefung,
        "Apply formats and rules only to the main form's first-page fields: the header's fields and the sheets go "
        "unchecked by them, though the header's own checks still run");
    addPrintOptions(check, options, "Print the declaration, if it is accepted");
}

// Has neither --result nor --nds, so those fields stay empty and the check for clashing outputs
// passes over them.
void addPrint(CLI::App& app, Options& options) {
    CLI::App& print = addCommand(app, options, Command::print, "print", "Print a declaration that has been checked");
    addFile(print, "FILE", options.argument, "The declaration in its internal form, as 'check --nds' writes it")
        ->type_name("")
        ->required();
    addPrintOptions(print, options, "The PDF file to write")->required();
}

void addQueries(CLI::App& app, Options& options) {
    addCommand(app, options, Command::info, "info", "Show the plug-in's versions, services, properties and schema");
    addCommand(app, options, Command::schema, "schema", "Write a built-in XML schema to standard output")
        .add_option("NAME", options.argument,
                    "Its file name: 'zorvhost info' names the outermost schema, and that names those it includes")
        ->type_name("")
        ->required();
    // FIELD is optional: left out, the argument stays empty, which asks for all fields.
    addCommand(app, options, Command::selectList, "select-list",
               "Write the allowed values of open enumerations to standard output")
        .add_option("FIELD", options.argument, "A field's number or path (default: all fields)")
        ->type_name("");
}

/// Refuses an output that would replace an input or another output. A device or a pipe may be named twice.
void checkOutputs(const Options& options) {
    // Maps each resolved path to the role that claimed it first.
    std::map<std::filesystem::path, std::string> roles;
    // Returns the role that holds the file's path. That is the caller's own role if the path was
    // free, or if it cannot or need not be compared: an empty name, an unusable path, a device or
    // a pipe.
    const auto claim = [&roles](const std::string& role, const std::string& file) {
        std::error_code unusable;  // whoever opens the file says why
        // Resolves links and dots as far as the path exists, so that out.xml and ./out.xml count
        // as one file even before it has been written.
        const auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(file, unusable), unusable);
        if (file.empty() || unusable || std::filesystem::is_other(path, unusable)) return role;
        return roles.try_emplace(path, role).first->second;
    };
    // Any answer other than the option's own name means that the path is taken. With 'check a.xml
    // --nds a.xml', FILE holds the path, so --nds is refused as naming the same file as FILE.
    const auto claimOutput = [&claim](const std::string& option, const std::string& file) {
        if (file == standardOutput) throw CLI::ValidationError(option, "only --result can go to standard output");
        if (const std::string role = claim(option, file); role != option) {
            throw CLI::ValidationError(option, "names the same file as " + role);
        }
    };
    // Inputs claim their paths before the outputs do, and their answers are ignored, since reading
    // one file in two roles does no harm.
    claim("FILE", options.argument);
    claim("--plugin", options.pluginFile);
    claim("--master-data", options.masterDataFile);
    claim("--template", options.templateFile);
    // The one output that may be "-"; claimOutput would refuse it.
    if (options.resultFile != standardOutput) claimOutput("--result", options.resultFile);
    claimOutput("--nds", options.ndsFile);
    claimOutput("--pdf", options.parameters.pdfDateiname);
}

}  // namespace

std::variant<Options, ExitStatus> parseCommandLine(int argc, const char* const* argv) {
    CLI::App app("Loads a tax-form plug-in and runs its services. A stand-in for the real host: it sends nothing.",
                 "zorvhost");
    app.footer(
        "Findings go to standard output, the log and the plug-in's return code to standard error.\n"
        "Exit status: 0 accepted (also with hints), 1 plausibility errors, 2 anything else.");
    // Used for errors only; a call for help prints the help text instead.
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("zorvhost: ") + error.what() + " (see --help)\n";
    });

    // Must stay in place until the parse is over, since the options added below write into it
    // through references.
    Options options = defaultOptions();
    addCheck(app, options);
    addPrint(app, options);
    addQueries(app, options);
    // At most one subcommand, as they all fill the same Options. The lower bound of 0 leaves a
    // missing one to the test after the parse.
    app.require_subcommand(0, 1);
    try {
        app.parse(argc, argv);
        // Asked only now, so that a misspelt subcommand is named in the complaint.
        if (app.get_subcommands().empty()) throw CLI::RequiredError::Subcommand(1);
        // Stands inside the try block because the ValidationError it throws is a ParseError and is
        // to be reported like one.
        checkOutputs(options);
    } catch (const CLI::ParseError& error) {
        // --help also arrives as a ParseError, with exit code 0. The library's other codes, such
        // as 105 for a failed validation, all become the status 2 that the footer promises.
        return app.exit(error) == 0 ? ExitStatus::accepted : ExitStatus::failure;
    }
    return options;
}

}  // namespace zorv::host
