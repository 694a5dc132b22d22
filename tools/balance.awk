# Sums up the lines that tools/balance collects, a file for each player and seed:
# chapter 2 won in 310 s; wave 9 of 9; 11 upgrades; health 100 96 80 ...; damage ...
# and, at the end of an earning player's campaign, what the spending came to:
# spent: 37 boxes opened; 45 goods bought; ...; 123 diamonds held

function lowest_health(    parts, waves, count, lowest, i) {
    split($0, parts, "; ")
    count = split(parts[4], waves, " ")
    lowest = 100
    for (i = 2; i <= count; i++) if (waves[i] < lowest) lowest = waves[i]
    return lowest
}

function goal(is_met, text) {
    print (is_met ? "met:    " : "MISSED: ") text
    if (!is_met) status = 1
}

# The tries that a player who never pays may need at a chapter.
BEGIN { most_tries_allowed = 3 }

function add_spending(    parts, count, i, label) {
    sub(/^spent: /, "")
    count = split($0, parts, "; ")
    for (i = 1; i <= count; i++) {
        label = parts[i]
        sub(/^[0-9]+ /, "", label)
        if (!(label in spent)) spent_order[++spent_kinds] = label
        spent[label] += parts[i] + 0
    }
    spenders++
}

FNR == 1 { player = FILENAME ~ /idle-[0-9]+$/ ? "idle" : "earning"; split("", tries) }
$1 == "finished" { finished[player]++ }
$1 == "spent:" && player == "earning" { add_spending(); next }
$1 != "chapter" { next }
player == "idle" { idle_wins += $3 == "won"; next }

{
    chapter = $2
    if (chapter > last) last = chapter
    runs[chapter]++
    if (++tries[chapter] > most[chapter]) most[chapter] = tries[chapter]
    if (tries[chapter] > most_of_all) most_of_all = tries[chapter]
}
$3 == "won" {
    wins[chapter]++
    first_tries[chapter] += tries[chapter] == 1
    minutes[chapter] += $5 / 60
    health[chapter] += lowest_health()
}
$3 == "won" && chapter == 1 && tries[1] == 1 {
    timely_wins += $5 >= 4 * 60 && $5 <= 10 * 60
    if (!shortest || $5 < shortest) shortest = $5
    if ($5 > longest) longest = $5
}

END {
    print "chapter  won at once  mean tries  most tries  minutes of a win  lowest health in a win"
    for (c = 1; c <= last; c++) {
        if (!wins[c]) continue
        printf "%7d  %11d  %10.1f  %10d  %16.1f  %21d%%\n", c, first_tries[c], runs[c] / wins[c], most[c],
            minutes[c] / wins[c], health[c] / wins[c]
    }
    if (spenders) {
        printf "an earning player's spending, mean of %d:", spenders
        for (i = 1; i <= spent_kinds; i++) printf "%s %.0f %s", (i > 1 ? ";" : ""), spent[spent_order[i]] / spenders, spent_order[i]
        print ""
    }
    goal(timely_wins >= 0.9 * seeds, sprintf("%d of %d new players win chapter 1 in 4 to 10 minutes (wins take %.1f to %.1f)",
        timely_wins, seeds, shortest / 60, longest / 60))
    goal(finished["idle"] == seeds && idle_wins <= 0.1 * seeds,
        sprintf("%d of %d players who never upgrade win chapter 5", idle_wins, finished["idle"]))
    goal(finished["earning"] == seeds && most_of_all <= most_tries_allowed,
        sprintf("%d of %d earning players finish, with at most %d tries at a chapter (%d allowed)",
        finished["earning"], seeds, most_of_all, most_tries_allowed))
    exit status
}
