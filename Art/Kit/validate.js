// Prints the errors and warnings of each glb file named, and fails if there is any error.
const fs = require('fs');
const validator = require('gltf-validator');

const WARNING = 1;

async function main(paths) {
    let errors = 0;
    for (const path of paths) {
        const { issues } = await validator.validateBytes(new Uint8Array(fs.readFileSync(path)));
        errors += issues.numErrors;
        for (const issue of issues.messages.filter(message => message.severity <= WARNING)) {
            console.log(`${path}: ${issue.pointer}: ${issue.message}`);
        }
    }
    console.log(`${paths.length} models, ${errors} errors`);
    process.exitCode = errors ? 1 : 0;
}

main(process.argv.slice(2));
