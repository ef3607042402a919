# bash completion for Qorvex: its options, format names and list types from
# its own --help, and files.
_qorvex_help() {
    "${COMP_WORDS[0]}" --help 2>/dev/null
}

# The comma-separated names of a "Label: a, b, c." or "Label: a, b; or ..."
# line of the help.
_qorvex_listed() {
    _qorvex_help | sed -n "s/^$1: \([^.;]*\)[.;].*/\1/p" | tr -d ,
}

_qorvex() {
    COMPREPLY=()
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    case $prev in
        -f | --format)
            COMPREPLY=($(compgen -W "$(_qorvex_listed Formats)" -- "$cur"))
            return ;;
        --list-type)
            COMPREPLY=($(compgen -W "$(_qorvex_listed 'List types')" -- "$cur"))
            return ;;
        --separator)
            COMPREPLY=($(compgen -W "$(_qorvex_listed Separators)" -- "$cur"))
            return ;;
        --target)
            COMPREPLY=($(compgen -W "$(_qorvex_listed Targets)" -- "$cur"))
            return ;;
        -d | --output-dir)
            local IFS=$'\n'
            COMPREPLY=($(compgen -d -- "$cur"))
            return ;;
        -o | --output | --bg-image | --css)
            local IFS=$'\n'
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        -j | --jobs | --title | --font-face | --font-size | --font-color | --font-colour | \
        --footer | --bg-color | --bg-colour | --text-color | --text-colour | --charset | \
        --language)
            return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_qorvex_help | grep -oE -- '(^| )--?[a-z][a-z-]*' | tr -d ' ' | sort -u)" -- "$cur"))
        return
    fi
    local IFS=$'\n'
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _qorvex Qorvex qorvex
