# After a rescan, from the command line: the list exported as CSV and JSON, a reference in CSV
# or names ordering a list with its review, cleanup with its exit statuses (0 changed, 1 nothing
# matched, 2 trouble; --dry-run writes nothing) and renumbering a range.
include(${CMAKE_CURRENT_LIST_DIR}/bv3_script_support.cmake)

# Export: the named columns, a row per service; JSON to stdout.
run(0 export ${SAMPLE} ${WORK}/master.csv --model 4)
expect("${last_output}" "wrote .*master.csv: 60 services \\(42 video, 18 audio\\)")
file(READ ${WORK}/master.csv csv)
expect("${csv}" "^kind,position,channel,name,provider,ts,favourites,svcWordA,")
expect("${csv}" "\nvideo,2,2,Lumen Two,Lumen Media,1: ")
run(0 export ${SAMPLE} - --model 4 --format json)
expect("${last_output}" "^\\[\n  {\"kind\": \"video\", \"position\": 1, \"channel\": 1, \"name\": \"Lumen One\"")

# The export back as reference, rows moved and a service renamed in the list: matched by numbers.
run(0 edit ${SAMPLE} ${WORK}/rescanned.qnf --model 4 --rename "@Lumen Two=Lumen 2" --move "@Polaris 2:0")
run(0 reorder ${WORK}/rescanned.qnf ${WORK}/ordered.qnf --like ${WORK}/master.csv --model 4 --report -)
expect("${last_output}" "^video      1  numbers           line 2      Lumen One\nvideo      2  numbers           line 3      Lumen 2\n")
expect("${last_error}" "60 services matched")

# A file of names, shared: loose names match, the rest by provider, the review as JSON.
file(WRITE ${WORK}/names.txt "# my order\npolaris  2\nORBIS KIDS\nNobody TV\n")
run(0 reorder ${SAMPLE} ${WORK}/by-names.qnf --like ${WORK}/names.txt --model 4 --new by-provider
    --report ${WORK}/review.json --report-format json)
expect("${last_output}" "2 services matched")
expect("${last_output}" "by loose name 2")
file(READ ${WORK}/review.json review)
expect("${review}" "^\\[\n  {\"kind\": \"video\", \"position\": 1, \"name\": \"Polaris 2\", \"how\": \"loose name\", \"reference_line\": 2},\n  {\"kind\": \"video\", \"position\": 2, \"name\": \"Polaris 1\", \"how\": \"not in reference\"")
expect("${review}" "{\"kind\": null, \"position\": null, \"name\": \"Nobody TV\", \"how\": \"missing\", \"reference_line\": 4}\n\\]\n$")

# References refused with the line and the reason; nothing written.
file(WRITE ${WORK}/other.csv "Date,Amount,Payee\r\n1.1.,12,Shop\r\n")
run(1 reorder ${SAMPLE} ${WORK}/never.qnf --like ${WORK}/other.csv --model 4)
expect("${last_error}" "other.csv: line 1: the header names no \"name\" column")
file(WRITE ${WORK}/broken.csv "kind,name\r\nvideo,\"Lumen One\r\n")
run(1 reorder ${SAMPLE} ${WORK}/never.qnf --like ${WORK}/broken.csv --model 4 --report ${WORK}/never.txt)
expect("${last_error}" "broken.csv: line 2: a quoted field is not closed")
run(1 reorder ${SAMPLE} ${WORK}/never.qnf --like ${WORK}/names.txt --model 4 --carry-favourites)
expect_missing(${WORK}/never.qnf)
expect_missing(${WORK}/never.txt)
run(2 reorder ${SAMPLE} ${WORK}/never.qnf --like ${WORK}/names.txt --model 4 --new somewhere)

# Cleanup: a dry run shows what goes and writes nothing; a real one writes; nothing to do is 1.
run(0 clean ${SAMPLE} ${WORK}/clean.qnf --model 4 --name "*test*" --provider "kestrel radio" --unused --dry-run)
expect("${last_output}" "5 services to remove \\(4 by provider, 1 by name, 1 unused providers\\)")
expect("${last_output}" "Services\n")
expect("${last_output}" "removed \"Lumen HD Test\" from video 40")
expect("${last_output}" "dry run: .*clean.qnf not written")
expect_missing(${WORK}/clean.qnf)
run(0 clean ${SAMPLE} ${WORK}/clean.qnf --model 4 --name "*test*")
run(0 diff ${WORK}/clean.qnf ${WORK}/clean.qnf --model 4)
run(1 clean ${SAMPLE} ${WORK}/nothing.qnf --model 4 --duplicates --provider "Nobody")
expect("${last_error}" "provider \"Nobody\" matches no service")
expect_missing(${WORK}/nothing.qnf)
run(2 clean ${SAMPLE} ${WORK}/nothing.qnf --model 4 --name "")
expect("${last_error}" "--name")
run(2 clean ${SAMPLE} ${WORK}/nothing.qnf --model 4)
run(2 clean ${SAMPLE} ${WORK}/nothing.qnf --model 4 --kind radio)
expect_missing(${WORK}/nothing.qnf)

# Renumbering a range; a number another service has is refused, naming both.
run(0 edit ${SAMPLE} ${WORK}/renumbered.qnf --model 4 --renumber-selected video:3-5:100)
run(0 export ${WORK}/renumbered.qnf - --model 4)
expect("${last_output}" "\nvideo,3,100,Lumen News,")
expect("${last_output}" "\nvideo,5,102,Orbis Kids,")
run(1 edit ${SAMPLE} ${WORK}/never.qnf --model 4 --renumber-selected video:1-2:5)
expect("${last_error}" "channel number 5 for \"Lumen One\" \\(position 1\\) is taken by \"Orbis Kids\" \\(position 5\\)")
run(1 edit ${SAMPLE} ${WORK}/never.qnf --model 4 --renumber-selected audio:10-30:1)
expect("${last_error}" "positions 10 to 30 are not in the audio list")
expect_missing(${WORK}/never.qnf)
